#pragma once
// Drives a stage from an input script on a virtual clock of exactly 1/60 s a frame.
#include <array>
#include <istream>
#include <memory>
#include <string>

#include "engine/headless/Script.h"
#include "engine/headless/TraceWatch.h"
#include "engine/stage/Application.h"
#include "engine/stage/Stage.h"

namespace engine {

class HeadlessRunner {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    HeadlessRunner(Stage& stage, Application& app) : _stage(stage), _app(app) {}
    void setShotsFolder(std::string folder) { _shots = std::move(folder); }
    // Called after each script line (the trace flushes there).
    void setAfterLine(std::function<void()> fn) { _afterLine = std::move(fn); }

    // Keeps the trace from now on for the script's `expect` lines (the first such line starts
    // it otherwise); call it before the game launches so that they see its first lines.
    void watchTrace();

    // Runs the script line by line as it arrives. Returns 0; 2 after writing "script line N:
    // what is wrong" to `errors` for a bad line; 1 after writing "script line N: what was
    // expected; what was seen" for a check that failed, where the run stops.
    int run(std::istream& script, std::ostream& errors);
    // Checks every line first (for a script file: nothing runs unless all of it is good).
    static bool validate(std::istream& script, std::ostream& errors);

    // False when the line was a check that failed; failure() says how.
    bool execute(const ScriptCommand& c);
    const std::string& failure() const { return _failure; }
    void frames(double seconds);
    void oneFrame();

private:
    bool expect(const Expectation& e);

    Stage& _stage;
    Application& _app;
    std::string _shots;  // empty: no folder was given, so `shot` lines write nothing
    std::function<void()> _afterLine;
    bool _quit = false;
    int _nextTouchId = 1;
    std::array<int, 10> _fingerTouch{};  // the touch id each script finger holds down now
    std::unique_ptr<TraceWatch> _watch;
    std::string _failure;
};

}  // namespace engine
