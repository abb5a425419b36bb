// The whole-game bot: a child who knows the answers plays everything once, through taps and
// drags at the places the tree lines show: the policy notice, the logo, the home menu and its
// sound switch, every building of the street, the dressing room, the four shops to their
// ends, the next-shop arrow, the home button and the exit question. Along the way it checks
// the trace against what each scene must do. Exit status 0 when every check held.
//
//   playthrough [--assets DIR] [--seed N]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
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

// Presses a button until the trace shows `expect` (busy scenes ignore a press or two).
bool press(Game& g, const std::string& file, const std::string& expect, double limit = 12,
           const std::function<bool(const NodeLine&)>& which = {}) {
    for (double t = 0; t < limit; t += 0.5) {
        for (auto& n : g.showing(file))
            if (!which || which(n)) {
                g.tap(n);
                break;
            }
        if (g.waitFor(expect, 0.5)) return true;
    }
    return false;
}

// ---- The shops ----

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
    const test::SeenPixels seen(g.treeLines());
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

// Plays the running shop to its end; returns the number of turns.
int playShop(Game& g, const Shop& s) {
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
            // A wrong item first: refused, and back on its shelf.
            int wrong = 0;
            for (auto& [n, node] : items)
                if (!sameKind(s, n, wish)) {
                    wrong = n;
                    break;
                }
            check(wrong && pickPoint(g, items, wrong, x, y), std::string(s.scene) + ": a wrong item to pick");
            auto out = drag(g, x, y, kStrollerX, kStrollerY);
            check(has(out, "Nopleasechooseagain"), std::string(s.scene) + ": a wrong item is refused");
            g.send("wait 1.5");
            items = shelf(s, g.tree());
            check(items.count(wrong) == 1, std::string(s.scene) + ": a refused item goes back to its shelf");
        }
        if (!items.count(wish) || !pickPoint(g, items, wish, x, y)) {
            check(false, std::string(s.scene) + ": the wished item " + std::to_string(wish) + " is on a shelf");
            return turns;
        }
        auto out = drag(g, x, y, kStrollerX, kStrollerY);
        check(!has(out, "Nopleasechooseagain"), std::string(s.scene) + ": the wished item is taken");
        g.send("wait 2.3");
        check(shelf(s, g.tree()).count(wish) == 0, std::string(s.scene) + ": a taken item leaves the shelf");
        ++turns;
    }
}

// ---- The street ----

// Pages the street with its arrows until it shows `page`; each arrow stores its new page.
bool pageTo(Game& g, int page) {
    for (int step = 0; step < 8; ++step) {
        auto out = g.send("wait 0.1");
        (void)out;
        // The stored number is the page shown.
        int shown = -1;
        for (size_t i = g.trace().size(); i-- > 0;) {
            auto& l = g.trace()[i];
            if (auto at = l.find("settings NUMSCEBE="); at != std::string::npos) {
                shown = std::stoi(l.substr(at + 18));
                break;
            }
        }
        if (shown == page) return true;
        bool right = shown < page;
        std::string expect = "settings NUMSCEBE=";
        if (!press(g, "utity/next1.png", expect, 10, [&](const NodeLine& n) { return right ? n.cx() > 400 : n.cx() < 400; }))
            return false;
        g.send("wait 2");
    }
    return false;
}

void enterMap(Game& g, const char* map) {
    check(press(g, "selectmap/btngoplay.png", "scene LoadingScene", 15), std::string("Go leads to the loading scene for ") + map);
    double loading = g.lastTime("scene LoadingScene");
    check(g.waitFor("host loadInterstitial", 0.1) || g.lastTime("host loadInterstitial") >= loading,
          "the loading scene asks for the full-screen ad");
    check(g.waitFor(std::string("scene ") + map, 6), std::string("the loading scene opens ") + map);
    double shown = g.lastTime("host showInterstitial");
    check(shown - loading > 1.9 && shown - loading < 2.2, "the full-screen ad is shown 2 s into the loading scene");
    check(g.lastTime("host showAdMod") >= loading, std::string(map) + " shows the banner");
    g.send("wait 1.2");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef TOVALUNE_ASSETS
    std::string assets = TOVALUNE_ASSETS;
#else
    std::string assets = "assets";
#endif
    uint64_t seed = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--assets") assets = argv[i + 1];
        else if (a == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: playthrough [--assets DIR] [--seed N]\n");
            return 2;
        }
    }
    engine::setAssetRoot(assets);
    std::vector<std::string> warnings;
    engine::setLogSink([&](const std::string& l) {
        if (l.rfind("warning:", 0) == 0) warnings.push_back(l);
    });
    auto settings = std::filesystem::temp_directory_path() / ("tovalune-playthrough-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(settings);
    {
        Game g(settings.string(), seed);
        // Policy notice, logo, menu.
        check(g.waitFor("host hideAdMod", 0), "the policy notice hides the banner");
        check(g.waitFor("scene PolicyScene", 0), "the game opens on the policy notice");
        g.send("wait 1");
        check(press(g, "polycidialog/bt_OK.png", "scene DevIntroScene"), "OK leads to the logo");
        double logo = g.lastTime("scene DevIntroScene");
        check(g.waitFor("scene MenuScene", 5), "the logo hands over to the menu");
        check(g.lastTime("scene MenuScene") - logo >= 3.0, "the logo shows for 3 s");
        check(g.lastTime("settings musicstaticesss=1") >= logo + 3 && g.lastTime("settings state=0") >= logo + 3,
              "the menu turns the sound on and stores the plain outfit");
        g.send("wait 3");
        // The sound switch, off and on again.
        check(press(g, "uibutton/btnMusic_on.png", "settings musicstaticesss=0"), "the sound switch turns off");
        auto quiet = g.send("wait 0.5");
        check(!has(quiet, "music play") && !has(quiet, "effect play"), "nothing sounds with the switch off");
        check(press(g, "uibutton/btnMusic_off.png", "settings musicstaticesss=1"), "the sound switch turns on");
        g.send("wait 1");
        check(press(g, "home/play.png", "scene SelectScene"), "play leads to the street");
        check(g.lastTime("settings NUMSCEBE=0") >= g.lastTime("settings musicstaticesss=1"), "play stores map number 0");

        // Home: the dressing room, then home again with the home button.
        g.send("wait 6");
        enterMap(g, "MapPlay0");
        check(press(g, "uibutton/btnHome.png", "scene MenuScene", 6), "the dressing room's home button leads home");
        g.send("wait 3");
        check(press(g, "home/play.png", "scene SelectScene"), "play leads to the street again");
        g.send("wait 6");
        enterMap(g, "MapPlay0");
        g.send("wait 2");
        struct Choice {
            const char* tab;
            const char* item;
            const char* stored;
        };
        const Choice kChoices[] = {
            {"mapplay0/itemao.png", "mapplay0/ao/ao_4.png", "settings idao=4"},
            {nullptr, "mapplay0/giay/giay_5.png", "settings idgiay=5"},
            {nullptr, "mapplay0/tui/tui_2.png", "settings idtui=2"},
            {"mapplay0/itemvay.png", "mapplay0/vay/vay_3.png", "settings idvay=3"},
        };
        for (const Choice& c : kChoices) {
            if (c.tab) {
                press(g, c.tab, "effect play", 3);
                g.send("wait 1.5");
            }
            check(press(g, c.item, c.stored, 8), std::string("choosing ") + c.item + " stores it");
            g.send("wait 2");
        }
        check(g.lastTime("settings state=2") > 0, "a dress makes the outfit a dress");
        check(press(g, "uibutton/btnNextMap.png", "scene SelectScene", 6), "the street button leads to the street");
        check(g.lastTime("settings NUMSCEBE=1") > g.lastTime("settings idvay=3"), "the dressing room stores 1 on its way out");

        // Every building: the food market, then on by the arrow to the fruit shop.
        g.send("wait 6");
        check(pageTo(g, 1), "the street pages to the food market");
        enterMap(g, "MapPlay1");
        check(!g.showing("character/vay_3.png").empty(), "Mommy wears the chosen dress in the shops");
        int turns = playShop(g, kShops[0]);
        check(turns > 0, "the food market plays its turns");
        std::printf("playthrough: MapPlay1 ended after %d turns\n", turns);
        g.send("wait 3");
        check(press(g, "utity/next1.png", "scene MapPlay2", 8, [](const NodeLine& n) { return n.cx() > 600 && n.cy() < 120; }),
              "the next-shop arrow leads to the fruit shop");
        g.send("wait 1.2");
        turns = playShop(g, kShops[1]);
        check(turns > 0, "the fruit shop plays its turns");
        std::printf("playthrough: MapPlay2 ended after %d turns\n", turns);
        g.send("wait 3");
        check(press(g, "uibutton/btnNextMap.png", "scene SelectScene", 6), "the fruit shop's street button leads to the street");
        check(g.lastTime("settings NUMSCEBE=3") > g.lastTime("scene MapPlay2"), "the fruit shop stores 3");

        // The toy shop, on the page the fruit shop stored.
        g.send("wait 6");
        enterMap(g, "MapPlay3");
        turns = playShop(g, kShops[2]);
        check(turns > 0, "the toy shop plays its turns");
        std::printf("playthrough: MapPlay3 ended after %d turns\n", turns);
        g.send("wait 3");
        check(press(g, "uibutton/btnNextMap.png", "scene SelectScene", 6), "the toy shop's street button leads to the street");
        check(g.lastTime("settings NUMSCEBE=4") > g.lastTime("scene MapPlay3"), "the toy shop stores 4");

        // The cosmetics shop, which leaves by itself.
        g.send("wait 6");
        enterMap(g, "MapPlay4");
        turns = playShop(g, kShops[3]);
        check(turns > 0, "the cosmetics shop plays its turns");
        std::printf("playthrough: MapPlay4 ended after %d turns\n", turns);
        check(g.waitFor("scene SelectScene", 10), "the cosmetics shop returns to the street by itself");

        // The exit question: the street's first back key only removes its hidden dialog.
        g.send("wait 6");
        auto first = g.send("key back");
        check(!has(first, "effect play") && g.showing("dialogexit/bt_NO.png").empty(), "the street's first back key opens nothing");
        auto second = g.send("key back");
        check(has(second, "effect play sounds/home/category_selection_1.mp3") && has(second, "host hideAdMod"),
              "the second back key clicks and hides the banner");
        check(!g.showing("dialogexit/bt_NO.png").empty(), "the exit question shows");
        if (auto no = g.showing("dialogexit/bt_NO.png"); !no.empty()) g.tap(no.front());
        check(g.showing("dialogexit/bt_NO.png").empty(), "No closes the exit question");
        g.send("wait 0.5\nkey back");
        check(!g.showing("dialogexit/bt_YES.png").empty(), "the back key opens the exit question again");
        check(press(g, "dialogexit/bt_YES.png", " end", 2), "Yes ends the game");
        check(g.ended(), "the game has ended");
    }
    std::filesystem::remove(settings);
    for (auto& w : warnings) std::printf("playthrough: %s\n", w.c_str());
    std::printf("playthrough: %d checks, %d failed\n", g_checks, g_failures);
    return g_failures ? 1 : 0;
}
