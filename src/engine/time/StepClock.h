#pragma once
// Real time turned into the fixed steps of the frame loop, so that a window runs exactly the
// 1/60 s steps a headless run does, however fast or unevenly the display lets it draw: real time
// is banked and spent in whole steps.
namespace engine {

constexpr double kFixedStep = 1.0 / 60.0;

class StepClock {
public:
    // After a stall (a dragged window, a stopped debugger) no more than this is made up at once;
    // the rest of the lost time is dropped, so the game jumps a little rather than races.
    static constexpr int kMaxCatchUpSteps = 15;

    // Banks `elapsedSeconds` of real time and takes out the whole steps that are due now.
    int stepsDue(double elapsedSeconds);
    // Real seconds until the next step falls due.
    double untilNextStep() const { return kFixedStep - _banked; }

private:
    double _banked = 0;  // real time not yet spent in steps, less than one step between calls
};

}  // namespace engine
