#include "main/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/time/StepClock.h"

static_assert(engine::kFixedStep == engine::HeadlessRunner::kFrame, "a window steps as a headless run does");

void runWindow(engine::Stage& stage, engine::Application& app, engine::SdlRenderer& renderer, const Recording& recording) {
    using Clock = std::chrono::steady_clock;
    engine::SdlEvents events(stage, app, renderer);
    engine::ScriptWriter* writer = recording.writer;
    int shots = 0;
    if (writer) {
        // What F12 shows is the last step drawn, as a `shot` line at this point of a replay shows it.
        events.record(writer, [&] {
            std::string name = "shot-";
            name += std::to_string(++shots);
            writer->shot(name);
            if (!recording.shotsFolder.empty() && !renderer.screenshot(recording.shotsFolder + "/" + name + ".png"))
                stage.context().log.warn("screenshot %s was not written", name.c_str());
        });
    }
    engine::StepClock clock;
    auto last = Clock::now();
    // Events, the steps that real time has made due (input waiting is delivered in the first of
    // them), a picture of the last one, then sleep until the next step is due.
    while (!stage.hasEnded() && events.pump()) {
        const auto now = Clock::now();
        const int due = clock.stepsDue(std::chrono::duration<double>(now - last).count());
        last = now;
        for (int i = 0; i < due && !stage.hasEnded(); ++i) {
            stage.advanceClock(engine::kFixedStep);
            stage.frame(engine::kFixedStep, i + 1 == due);
            if (writer) writer->stepRan();
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(clock.untilNextStep()));
    }
    if (writer) writer->finish();
}
