#pragma once
// Writes what a window session gets (touches, the back and sound keys, going to the background
// and back, screenshots) as a headless script that replays it step for step: each touch or key
// is written so that it reaches the stage in the very step it reached it in the window, several
// in one step through `with`, and the steps between them become `wait` lines.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

namespace engine {

class ScriptWriter {
public:
    // Every line goes to `out` as soon as it is known.
    explicit ScriptWriter(LineSink out) : _out(std::move(out)) { _fingerTouch.fill(kFree); }

    // Input as the stage gets it: delivered in the next step that runs.
    void touchBegan(int id, Vec2 p);
    void touchMoved(int id, Vec2 p);
    void touchEnded(int id, Vec2 p);
    void keyBack();
    // What acts at once, between two steps.
    void background() { now("background"); }
    void foreground() { now("foreground"); }
    void soundKey() { now("key sound"); }
    void shot(const std::string& name) { now("shot " + name); }
    void comment(const std::string& text) { now("# " + text); }

    // One step of the frame loop ran (the input written before it was delivered in it).
    void stepRan();
    // The session is over: the steps since the last line, then `quit`.
    void finish();

    // Numbers as the script reader reads them back exactly: the fewest digits that do.
    static std::string number(float v);
    // A `wait` of exactly `steps` steps (lines of at most the longest wait a script allows).
    static std::vector<std::string> waitLines(long steps);

private:
    static constexpr int kFree = -1;
    void touch(const char* verb, int id, Vec2 p, bool begins, bool ends);
    // A line that acts at once: the steps before it, the input waiting so far (as `with` lines,
    // which leave it waiting for the next step), then the line.
    void now(const std::string& line);
    void writeWaiting();
    void writeQueued(bool lastRunsTheStep);

    LineSink _out;
    long _idleSteps = 0;               // steps run since the last line, not yet written
    std::vector<std::string> _queued;  // input lines for the next step
    std::array<int, 10> _fingerTouch;  // the stage's touch id on each script finger, or kFree
    bool _toldTooManyFingers = false;
};

}  // namespace engine
