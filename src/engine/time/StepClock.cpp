#include "engine/time/StepClock.h"

#include <algorithm>

namespace engine {

int StepClock::stepsDue(double elapsedSeconds) {
    // A clock that went backwards, or no time at all, makes no step.
    _banked += std::max(0.0, elapsedSeconds);
    int steps = 0;
    // The small margin keeps a wake-up that lands a hair before the step's end from waiting a
    // whole extra step for it.
    while (_banked + 1e-9 >= kFixedStep && steps < kMaxCatchUpSteps) {
        _banked -= kFixedStep;
        ++steps;
    }
    // What a stall left beyond the catch-up is dropped.
    if (_banked + 1e-9 >= kFixedStep) _banked = 0;
    _banked = std::max(0.0, _banked);
    return steps;
}

}  // namespace engine
