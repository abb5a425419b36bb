// The game in a web page. The page (page.js) hands over the desktop binary's command line from
// its address. A window run draws on the page's canvas with WebGL and is driven by the
// browser's frame callback, since a page must never block; a headless run goes through its
// script at once on the virtual clock and the software renderer, as the desktop binary does,
// and leaves its trace and screenshots in the page's memory files.
//
// There are no threads here: they would need the page served with cross-origin isolation
// headers, which plain static hosting cannot send, so the preloader decodes within frames.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/GameApp.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TreeDump.h"
#include "engine/render/Preloader.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Stage.h"
#include "engine/time/StepClock.h"
#include "main/Options.h"
#include "main/web/WebPage.h"
#include "scenes/SceneTable.h"

namespace {

constexpr const char* kAssetRoot = "/assets";

// Everything a window run keeps between the browser's frames.
struct WindowRun {
    engine::Stage stage;
    GameApp app{stage, &firstScene};
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::SdlAudioPlayer> audio;
    std::unique_ptr<engine::SdlEvents> events;
    double lastFrame = 0;
    engine::StepClock clock;
    bool firstFrameShown = false;
};

WindowRun* g_run = nullptr;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

void windowFrame(void*) {
    WindowRun& run = *g_run;
    run.events->pump();
    const double now = nowSeconds();
    // The browser's frames come as the display allows; the game runs the fixed steps they make
    // due (a hidden tab or a debugger makes up at most a quarter second), drawing the last one.
    const int due = run.clock.stepsDue(now - run.lastFrame);
    run.lastFrame = now;
    for (int i = 0; i < due && !run.stage.hasEnded(); ++i) {
        run.stage.advanceClock(engine::kFixedStep);
        run.stage.frame(engine::kFixedStep, i + 1 == due);
    }
    if (!run.firstFrameShown && due > 0) {
        run.firstFrameShown = true;
        web::firstFrameShown();
    }
    if (run.stage.hasEnded()) {
        emscripten_cancel_main_loop();
        run.stage.setAudioBackend(nullptr);
        run.audio.reset();
        web::gameEnded();
    }
}

int fail(const std::string& message) {
    std::fprintf(stderr, "tovalune: %s\n", message.c_str());
    web::headlessFinished(2);
    return 2;
}

void traceTo(engine::Stage& stage, FILE* trace) {
    stage.context().log.setTraceSink([trace](const std::string& line) {
        std::fputs(line.c_str(), trace);
        std::fputc('\n', trace);
        std::fflush(trace);
    });
}

// What the stage takes from the page: its asset root, and pictures decoded within frames (see
// the top of this file).
void prepareStage(engine::Stage& stage, const Options& options) {
    stage.context().assets.setRoot(options.assets.empty() ? kAssetRoot : options.assets);
    stage.context().decodeInSteps = true;
}

// The browser's storage is written after every flush, so a closed tab keeps what was set.
void openSettings(engine::Stage& stage, const Options& options) {
    const bool stored = options.settings.empty();
    stage.settings().open(stored ? std::string(web::kStoredFolder) + "/settings.txt" : options.settings);
    if (stored) stage.settings().setOnFlushed(web::persistStoredFolder);
}

int runHeadless(const Options& options) {
    std::ifstream in(options.script);
    if (!options.script.empty() && !in) return fail("cannot read script \"" + options.script + "\"");
    std::stringstream script;
    script << in.rdbuf();
    std::ostringstream problems;
    if (!engine::HeadlessRunner::validate(script, problems)) return fail(problems.str().substr(0, problems.str().find('\n')));
    script.clear();
    script.seekg(0);
    FILE* trace = nullptr;
    if (!options.trace.empty()) {
        trace = options.trace == "-" ? stdout : std::fopen(options.trace.c_str(), "w");
        if (!trace) return fail("cannot write trace \"" + options.trace + "\"");
    }
    std::error_code ec;
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots, ec);

    engine::Stage stage;
    prepareStage(stage, options);
    stage.random().seed(options.hasSeed ? options.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    if (trace) traceTo(stage, trace);
    openSettings(stage, options);
    GameApp app(stage, &firstScene);
    engine::SurfaceAttributes attributes;
    app.onSurfaceAttributes(attributes);
    auto renderer = engine::SdlRenderer::createSoftware(stage.context().log, options.width, options.height);
    if (!renderer) return fail("no renderer could be created");
    stage.setRenderer(renderer.get());
    // The script's checks see the trace from the launch on.
    engine::HeadlessRunner runner(stage, app);
    runner.watchTrace();
    if (!app.onLaunch()) return fail("the game did not start");
    renderer->setDesign(stage.view().design);

    if (!options.shots.empty()) runner.setShotsFolder(options.shots);
    problems.str({});
    const int status = runner.run(script, problems);
    if (status != 0) std::fprintf(stderr, "tovalune: %s", problems.str().c_str());
    stage.context().log.setTraceSink({});
    if (trace && trace != stdout) std::fclose(trace);
    web::headlessFinished(status);
    return status;
}

int runWindow(const Options& options) {
    g_run = new WindowRun;  // lives as long as the page
    WindowRun& run = *g_run;
    prepareStage(run.stage, options);
    run.stage.random().seed(options.hasSeed ? options.seed
                                            : uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    if (!options.trace.empty()) traceTo(run.stage, stdout);
    openSettings(run.stage, options);
    engine::SurfaceAttributes attributes;
    run.app.onSurfaceAttributes(attributes);
    // The page's canvas sets the size; this is the size before its style applies.
    run.renderer = engine::SdlRenderer::createWindow(run.stage.context().log, "", options.width, options.height, attributes);
    if (!run.renderer) {
        std::fprintf(stderr, "tovalune: no renderer could be created\n");
        return 1;
    }
    run.stage.setRenderer(run.renderer.get());
    run.audio = std::make_unique<engine::SdlAudioPlayer>(run.stage.context());
    run.stage.setAudioBackend(run.audio.get());
    if (!run.app.onLaunch()) {
        std::fprintf(stderr, "tovalune: the game did not start\n");
        return 1;
    }
    run.renderer->setDesign(run.stage.view().design);
    run.renderer->show();
    run.events = std::make_unique<engine::SdlEvents>(run.stage, run.app, *run.renderer);
    run.lastFrame = nowSeconds();
    // The browser's frame callback paces the loop; main() returns and the page lives on.
    emscripten_set_main_loop_arg(windowFrame, nullptr, 0, false);
    return 0;
}

}  // namespace

// The page's back gesture (its own history entry) and its back button: the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void tovalune_back() {
    if (g_run) g_run->stage.keyReleased(engine::Key::Back);
}

// The running scene's node tree into the trace, as the script line `tree` writes it: how a test
// driver of a window run finds what to touch.
extern "C" EMSCRIPTEN_KEEPALIVE void tovalune_tree() {
    if (!g_run) return;
    if (engine::Scene* s = g_run->stage.runningScene())
        engine::dumpTree(*s, [](const std::string& l) { g_run->stage.context().log.trace(l); });
}

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) return fail(error);
    if (!options.record.empty()) return fail("--record records a desktop window session only");
    return options.headless ? runHeadless(options) : runWindow(options);
}
