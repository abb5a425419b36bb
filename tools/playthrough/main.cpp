// The shops' bot: a child who knows the answers plays every shop to its end, from the street
// to the food market, on by the arrow to the fruit shop, and back along the street to the toy
// shop and the cosmetics shop. What it cannot know beforehand, the wish in the bubble and where
// an item on the shelf can be touched, it reads from the tree lines; the way between the shops
// is script lines, whose own checks must hold. Scripts named on the command line are played
// first, each from launch in a game of its own, as the tests play them through the binary (so
// that a run under valgrind covers them too). Exit status 0 when every check held.
//
//   playthrough [--assets DIR] [--seed N] [SCRIPT...]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "Game.h"
#include "SeenPixels.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

using playthrough::Game;
using playthrough::NodeLine;

namespace {

int g_failures = 0, g_checks = 0;

void check(bool ok, const std::string& what) {
    ++g_checks;
    if (ok) return;
    ++g_failures;
    std::printf("playthrough: FAILED: %s\n", what.c_str());
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
    for (auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// Script lines whose checks must hold.
void play(Game& g, const std::string& what, const std::string& lines) {
    g.send(lines);
    check(g.failure().empty(), what + (g.failure().empty() ? "" : ": " + g.failure()));
}

struct Shop {
    const char* scene;
    std::regex item;
};

const Shop kShops[] = {
    {"MapPlay1", std::regex(R"(mapplay1/1_(\d+)\.png)")},
    {"MapPlay2", std::regex(R"(mapplay2/item_(\d+)\.png)")},
    {"MapPlay3", std::regex(R"(mapplay3/item_(\d+)\.png)")},
    {"MapPlay4", std::regex(R"(mapplay4/item_(\d+)\.png)")},
};
// The fruit shop takes any fruit of the wished kind.
constexpr std::pair<int, int> kFruitKinds[] = {{1, 3},   {4, 7},   {8, 11},  {12, 15}, {16, 18},
                                               {19, 20}, {21, 22}, {23, 24}, {25, 26}, {27, 28}};
constexpr float kStrollerX = 520, kStrollerY = 220;
// Away from the stroller and every shelf.
constexpr float kNowhereX = 760, kNowhereY = 300;

bool sameKind(const Shop& s, int a, int b) {
    if (a == b) return true;
    if (std::string(s.scene) != "MapPlay2") return false;
    for (auto [first, last] : kFruitKinds)
        if (first <= a && a <= last && first <= b && b <= last) return true;
    return false;
}

int number(const Shop& s, const NodeLine& n) {
    std::smatch m;
    return std::regex_match(n.file, m, s.item) ? std::stoi(m[1]) : 0;
}

// The wish: the item picture in the thought bubble, which sits over the shelves.
int wished(const Shop& s, const std::vector<NodeLine>& nodes) {
    for (auto& n : nodes)
        if (n.visible && n.depth == 2 && n.z == 30 && number(s, n)) return number(s, n);
    return 0;
}

std::map<int, NodeLine> shelf(const Shop& s, const std::vector<NodeLine>& nodes) {
    std::map<int, NodeLine> items;
    for (auto& n : nodes)
        if (n.visible && n.depth == 3 && n.z <= 20 && number(s, n)) items[number(s, n)] = n;
    return items;
}

// A point where the item is seen on top, as the child sees it: from the tree and the pictures.
bool pickPoint(Game& g, const std::map<int, NodeLine>& items, int which, float& x, float& y) {
    const test::SeenPixels seen(g.assets(), g.treeLines());
    const NodeLine& n = items.at(which);
    const int index = seen.find(n.file, {n.x, n.y, n.w, n.h});
    engine::Vec2 p;
    if (index < 0 || !seen.seenPoint(index, 2, p)) return false;
    x = p.x;
    y = p.y;
    return true;
}

std::vector<std::string> drag(Game& g, float x1, float y1, float x2, float y2) {
    char line[96];
    std::snprintf(line, sizeof line, "drag %.1f %.1f %.1f %.1f 0.3", x1, y1, x2, y2);
    return g.send(line);
}

// Plays the running shop to its end; returns the number of turns. The first turn first offers
// a wrong item, the second first drops the wished one away from the stroller.
int playShop(Game& g, const Shop& s) {
    const std::string name = s.scene;
    int turns = 0;
    for (;;) {
        int wish = 0;
        for (int tries = 0; tries < 80 && !wish; ++tries) {
            wish = wished(s, g.tree());
            if (wish) break;
            auto out = g.send("wait 0.25");
            if (has(out, "scene ")) return turns;
        }
        if (!wish) return turns;
        g.send("wait 0.4");
        auto items = shelf(s, g.tree());
        float x = 0, y = 0;
        if (turns == 0) {
            int wrong = 0;
            for (auto& [n, node] : items)
                if (!sameKind(s, n, wish)) {
                    wrong = n;
                    break;
                }
            check(wrong && pickPoint(g, items, wrong, x, y), name + ": a wrong item to pick");
            auto out = drag(g, x, y, kStrollerX, kStrollerY);
            check(has(out, "Nopleasechooseagain"), name + ": a wrong item is refused");
            g.send("wait 1.5");
            items = shelf(s, g.tree());
            check(items.count(wrong) == 1, name + ": a refused item goes back to its shelf");
        } else if (turns == 1 && pickPoint(g, items, wish, x, y)) {
            auto out = drag(g, x, y, kNowhereX, kNowhereY);
            check(!has(out, "Nopleasechooseagain") && !has(out, "success"), name + ": an item let go elsewhere is not judged");
            g.send("wait 0.5");
            items = shelf(s, g.tree());
            check(items.count(wish) == 1, name + ": an item let go elsewhere goes back to its shelf");
        }
        if (!items.count(wish) || !pickPoint(g, items, wish, x, y)) {
            check(false, name + ": the wished item " + std::to_string(wish) + " is on a shelf");
            return turns;
        }
        auto out = drag(g, x, y, kStrollerX, kStrollerY);
        check(!has(out, "Nopleasechooseagain"), name + ": the wished item is taken");
        g.send("wait 2.3");
        check(shelf(s, g.tree()).count(wish) == 0, name + ": a taken item leaves the shelf");
        ++turns;
    }
}

void playTheShop(Game& g, const Shop& s) {
    const int turns = playShop(g, s);
    check(turns > 0, std::string(s.scene) + " plays its turns");
    std::printf("playthrough: %s ended after %d turns\n", s.scene, turns);
}

// What the loading scene does on the way into every shop; the lines after Go.
std::string enter(const char* map) {
    return std::string("expect within 0.5 host loadInterstitial\nexpect scene LoadingScene\n") +
           "expect within 2.5 host showInterstitial\nexpect host showAdMod\nexpect within 0.1 scene " + map + "\nwait 1.2";
}

void playTheShops(Game& g) {
    play(g, "the street's right arrow and Go lead to the food market",
         "wait 1\ntap 400 48\nexpect within 5 scene MenuScene\nwait 1\ntap 568 130\nexpect within 0.5 scene SelectScene\n"
         "wait 6\ntap 730 240\nexpect within 0.5 settings NUMSCEBE=1\nwait 3\ntap 310 174\n" +
             enter("MapPlay1"));
    playTheShop(g, kShops[0]);
    play(g, "the next-shop arrow leads to the fruit shop", "wait 6\ntap 750 40\nexpect within 2 scene MapPlay2\nwait 1.2");
    playTheShop(g, kShops[1]);
    play(g, "the fruit shop's street button stores 3 and leads to the street",
         "wait 6\ntap 760 430\nexpect within 1 settings NUMSCEBE=3\nexpect scene SelectScene");
    play(g, "the street opens at the toy shop, whose Go leads there", "wait 8\ntap 340 174\n" + enter("MapPlay3"));
    playTheShop(g, kShops[2]);
    play(g, "the toy shop's street button stores 4 and leads to the street",
         "wait 6\ntap 760 430\nexpect within 1 settings NUMSCEBE=4\nexpect scene SelectScene");
    play(g, "the street opens at the cosmetics shop, whose Go leads there", "wait 8\ntap 560 174\n" + enter("MapPlay4"));
    playTheShop(g, kShops[3]);
    play(g, "the cosmetics shop returns to the street by itself", "expect within 10 scene SelectScene");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef TOVALUNE_ASSETS
    std::string assets = TOVALUNE_ASSETS;
#else
    std::string assets = "assets";
#endif
    uint64_t seed = 5;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a.rfind("--", 0) != 0) scripts.push_back(a);
        else {
            std::fprintf(stderr, "usage: playthrough [--assets DIR] [--seed N] [SCRIPT...]\n");
            return 2;
        }
    }
    std::vector<std::string> warnings;
    auto keepWarnings = [&](const std::string& l) {
        if (l.rfind("warning:", 0) == 0) warnings.push_back(l);
    };
    // The tests' scripts, on the seed the tests give them.
    for (const std::string& script : scripts) {
        std::ifstream in(script);
        std::stringstream text;
        text << in.rdbuf();
        Game g(1, assets, keepWarnings);
        play(g, script + " holds", in ? text.str() : "expect the script file to be readable");
    }
    {
        Game g(seed, assets, keepWarnings);
        playTheShops(g);
    }
    for (auto& w : warnings)
        if (w.find("no --shots folder") == std::string::npos) std::printf("playthrough: %s\n", w.c_str());
    std::printf("playthrough: %d checks, %d failed\n", g_checks, g_failures);
    return g_failures ? 1 : 0;
}
