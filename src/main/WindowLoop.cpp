#include "main/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/time/StepClock.h"

static_assert(engine::kFixedStep == engine::HeadlessRunner::kFrame, "a window steps as a headless run does");

void runWindow(engine::Stage& stage, engine::Application& app, engine::SdlRenderer& renderer) {
    using Clock = std::chrono::steady_clock;
    engine::SdlEvents events(stage, app, renderer);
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
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(clock.untilNextStep()));
    }
}
