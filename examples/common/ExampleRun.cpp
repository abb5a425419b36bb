/*
 * Runs one example from command line to exit status: the options choose between a window and an
 * offscreen renderer, then the stage gets its assets, renderer and audio before the scene is built
 * on it. Both modes step the stage by the same fixed 1/60 s, so a scene's time depends on the
 * number of frames and not on how long they took. Bad arguments return 2, a failed setup or
 * picture 1.
 */
#include "ExampleRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/input/Listener.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Application.h"
#include "engine/stage/Stage.h"

namespace example {
namespace {

struct Options {
    long frames = 0;  // 0: a window until it is closed
    std::string shot;
};

bool parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        // A flag given last, without its value, falls through to the refusal below.
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) out.frames = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) out.shot = argv[++i];
        else return false;
    }
    // A picture needs a frame count: "--shot a.png" alone is refused, as is "--frames -5". Text
    // that is no number reads as 0 and so means the window.
    return out.frames >= 0 && (out.shot.empty() || out.frames > 0);
}

// The application object the stage calls: here it only starts the example's scene.
class ExampleApp : public engine::Application {
public:
    using Build = std::function<std::unique_ptr<engine::Scene>(engine::Stage&)>;
    ExampleApp(engine::Stage& stage, const Build& build) : _stage(stage), _build(build) {}
    bool onLaunch() override {
        auto scene = _build(_stage);
        if (!scene) return false;
        // The back key (Escape) ends the example.
        scene->listeners().keyReleased.push_back([this](engine::Key, engine::InputEvent&) { _stage.end(); });
        _stage.runFirstScene(std::move(scene));
        return true;
    }

private:
    engine::Stage& _stage;
    // Only a reference: the function passed in must outlive this object, as the parameter of run
    // does.
    const Build& _build;
};

void frame(engine::Stage& stage, double dt) {
    stage.advanceClock(dt);
    stage.frame(dt);
}

}  // namespace

int run(int argc, char** argv, const char* title, const char* assetFolder,
        const std::function<std::unique_ptr<engine::Scene>(engine::Stage&)>& buildScene) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--frames N [--shot FILE.png]]\n", argv[0]);
        return 2;
    }
    engine::Stage stage;
    stage.context().assets.setRoot(assetFolder);
    const engine::Size design = stage.view().design;
    auto renderer =
        options.frames ? engine::SdlRenderer::createOffscreen(stage.context().log, int(design.width), int(design.height))
                       : engine::SdlRenderer::createWindow(stage.context().log, title, int(design.width), int(design.height), {});
    if (!renderer) {
        std::fprintf(stderr, "%s: no renderer could be created\n", argv[0]);
        return 1;
    }
    stage.setRenderer(renderer.get());
    engine::SdlAudioPlayer audio(stage.context());
    stage.setAudioBackend(&audio);
    ExampleApp app(stage, buildScene);
    // The scene is built in here, so the asset root, renderer and audio must be set by now.
    if (!app.onLaunch()) return 1;
    renderer->setDesign(design);
    renderer->setTitle(title);
    renderer->show();

    if (options.frames) {
        for (long i = 0; i < options.frames; ++i) frame(stage, 1.0 / 60);
        if (!options.shot.empty() && !renderer->screenshot(options.shot)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], options.shot.c_str());
            return 1;
        }
    } else {
        // Real time: events, one frame, then sleep until the next one is due.
        engine::SdlEvents events(stage, app, *renderer);
        const auto interval = std::chrono::microseconds(16667);
        auto next = std::chrono::steady_clock::now();
        while (!stage.hasEnded() && events.pump()) {
            frame(stage, 1.0 / 60);
            // Counted from the last due time, not from now, so lateness does not add up: after a
            // 20 ms frame the next wait is about 13 ms.
            next += interval;
            std::this_thread::sleep_until(next);
        }
    }
    // The stage was declared first and outlives the player, so it must let go of it here.
    stage.setAudioBackend(nullptr);
    return 0;
}

}  // namespace example
