#include <gtest/gtest.h>

#include "engine/time/StepClock.h"

using namespace engine;

namespace {

// Real time in, whole steps out: a wake-up that is late or early by a fraction of a step neither
// loses nor adds a step over time, and a stall is made up only up to the cap.
TEST(StepClock, SpendsRealTimeInWholeStepsAndCapsTheCatchUpAfterAStall) {
    struct Case {
        const char* what;
        std::vector<double> wakeUps;  // real seconds between calls
        int steps;                    // steps all of them make together
    };
    const double s = kFixedStep;
    const Case cases[] = {
        {"exactly one step each time", {s, s, s, s}, 4},
        {"a hair early each time still steps", {s - 1e-12, s - 1e-12, s - 1e-12}, 3},
        {"half steps make one step from two", {s / 2, s / 2, s / 2, s / 2}, 2},
        {"late and early wake-ups even out", {s * 1.5, s * 0.5, s * 1.5, s * 0.5}, 4},
        {"a display at 144 Hz makes 60 steps a second", std::vector<double>(144, 1.0 / 144), 60},
        {"a display at 30 Hz makes two steps a picture", std::vector<double>(30, 1.0 / 30), 60},
        {"no time makes no step", {0, 0}, 0},
        {"a clock going back makes no step and takes none away", {-1, s}, 1},
        {"a stall of ten seconds makes up at most the cap", {10}, StepClock::kMaxCatchUpSteps},
        {"after a stall the clock runs on at the normal rate", {10, s, s}, StepClock::kMaxCatchUpSteps + 2},
    };
    for (const Case& c : cases) {
        StepClock clock;
        int steps = 0;
        for (double w : c.wakeUps) steps += clock.stepsDue(w);
        EXPECT_EQ(steps, c.steps) << c.what;
        EXPECT_GT(clock.untilNextStep(), 0) << c.what;
        EXPECT_LE(clock.untilNextStep(), s) << c.what;
    }
}

}  // namespace
