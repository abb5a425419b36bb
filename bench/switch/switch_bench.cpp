// The time from a scene replacement to the end of the first frame of the new scene, for every
// map, on SDL's software renderer with the real assets: the map is built (its layer's init),
// replaced without a fade and drawn once. Cold: the texture cache is empty, as at the first
// visit. Preloaded: the loading scene ran for its 2 s first and prepared the map's pictures.
// Prints the median of several runs, and how many pictures the frame still had to decode. Each
// switch is measured at 800 x 480 and again at 1600 x 960, where the pictures come from the
// twice-size set (the figures "switch.twice.*"); there a cold switch reads four times the
// pixels, which its figure shows without a budget of its own.
//
//   bench_switch [--runs N] [--enforce]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Stage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kColdBudgetMs = 40;
constexpr double kPreloadedBudgetMs = 16;
// The loading scene hands over after 2 s; the switch is measured just before it would.
constexpr double kLoadingSeconds = 1.9;

struct MapCase {
    const char* name;
    int number;
    SceneId id;
};
constexpr MapCase kMaps[] = {
    {"room", 0, SceneId::MapPlay0}, {"food", 1, SceneId::MapPlay1},      {"fruit", 2, SceneId::MapPlay2},
    {"toys", 3, SceneId::MapPlay3}, {"cosmetics", 4, SceneId::MapPlay4},
};

struct Switch {
    double ms = 0;
    size_t decoded = 0;  // textures the measured frame had to make
};

size_t texturesMade(engine::SdlRenderer& r, const engine::TextureCache& cache) {
    size_t n = 0;
    for (size_t i = 0; i < cache.count(); ++i) n += r.hasTexture(cache, engine::TextureId(i)) ? 1 : 0;
    return n;
}

Switch measure(const MapCase& m, engine::SdlRenderer& renderer, bool preloaded) {
    engine::HeadlessSession session(engine::SessionSetup().withAssets(TOVALUNE_ASSETS).withRenderer(&renderer).withSeed(7));
    engine::Stage& stage = session.stage();
    stage.context().log.setSink([](const std::string&) {});
    GameApp app{stage, &firstScene};
    engine::HeadlessRunner runner(stage, app);
    GameApp::setScene(m.number);
    // The scene before: the loading scene for its 2 s, or the street for a moment with the map's
    // pictures never seen.
    stage.runFirstScene(createScene(stage.context(), preloaded ? SceneId::Loading : SceneId::Select));
    runner.frames(preloaded ? kLoadingSeconds : 0.1);
    const size_t before = texturesMade(renderer, stage.textures());
    const auto start = Clock::now();
    replaceScene(m.id, 0);
    runner.oneFrame();
    Switch s;
    s.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const size_t after = texturesMade(renderer, stage.textures());
    s.decoded = after > before ? after - before : 0;
    return s;
}

bool g_over = false;

void report(const std::string& name, double value, const char* unit, double budget) {
    const bool ok = value <= budget;
    if (!ok) g_over = true;
    std::printf("bench %s %.3g %s budget %g %s\n", name.c_str(), value, unit, budget, ok ? "ok" : "over");
}

// Both switches of map `m`, the median of `runs` each, under names beginning with `prefix`.
void measureMap(const MapCase& m, engine::SdlRenderer& renderer, const std::string& prefix, int runs) {
    for (bool preloaded : {false, true}) {
        std::vector<double> times;
        size_t decoded = 0;
        for (int r = 0; r < runs; ++r) {
            Switch s = measure(m, renderer, preloaded);
            times.push_back(s.ms);
            decoded = s.decoded;
        }
        std::sort(times.begin(), times.end());
        const std::string name = prefix + m.name + (preloaded ? ".preloaded" : ".cold");
        const double median = times[times.size() / 2];
        const bool twiceCold = !preloaded && prefix != "switch.";
        if (twiceCold) std::printf("bench %s %.3g ms budget - info\n", name.c_str(), median);
        else report(name, median, "ms", preloaded ? kPreloadedBudgetMs : kColdBudgetMs);
        std::printf("bench %s_decoded %zu pictures budget - info\n", name.c_str(), decoded);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    bool enforce = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--enforce")) enforce = true;
        else {
            std::fprintf(stderr, "usage: bench_switch [--runs N] [--enforce]\n");
            return 2;
        }
    }
    struct Target {
        const char* prefix;
        int width, height;
    };
    engine::Log log;  // what the renderers say of their making, on standard error
    for (const Target& target : {Target{"switch.", 800, 480}, Target{"switch.twice.", 1600, 960}}) {
        auto renderer = engine::SdlRenderer::createSoftware(log, target.width, target.height);
        if (!renderer) {
            std::fprintf(stderr, "no software renderer\n");
            return 1;
        }
        for (const MapCase& m : kMaps) measureMap(m, *renderer, target.prefix, runs);
    }
    return enforce && g_over ? 1 : 0;
}
