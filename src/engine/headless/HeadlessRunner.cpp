/*
 * Plays a script on a stage one line at a time, moving the stage's clock only in steps of kFrame,
 * so the frame count follows from the script and not from the machine's speed. `run` reads and
 * parses a line, and `execute` turns it into touches, keys, application calls or a check. Touch
 * and back key lines normally step a frame after the input. A check steps frames too, until it
 * holds or its time is up.
 */
#include "engine/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/headless/ExpectationCheck.h"
#include "engine/headless/ScriptLimits.h"
#include "engine/headless/TreeDump.h"

namespace engine {

namespace {

// Bad covers a line over the length limit as well as one that does not parse; the reason is in
// `error` for both.
enum class Next { Command, End, Bad };

// The next line of the script as a command, or the end, or what is wrong with the line.
Next nextCommand(std::istream& script, ScriptCommand& c, std::string& error) {
    std::string line;
    switch (readScriptLine(script, line, kScriptLineLimit)) {
        case ScriptLine::End: return Next::End;
        case ScriptLine::TooLong: error = "longer than " + std::to_string(kScriptLineLimit) + " bytes"; return Next::Bad;
        case ScriptLine::Read: break;
    }
    return parseScriptLine(line, c, error) ? Next::Command : Next::Bad;
}

}  // namespace

// Stops at the first bad line and executes nothing. It reads the stream to its end, so the caller
// has to rewind or reopen the script before `run`.
bool HeadlessRunner::validate(std::istream& script, std::ostream& errors) {
    std::string error;
    ScriptCommand c;
    for (int n = 1;; ++n) {
        const Next next = nextCommand(script, c, error);
        if (next == Next::End) return true;
        if (next == Next::Bad) {
            errors << "script line " << n << ": " << error << "\n";
            return false;
        }
    }
}

int HeadlessRunner::run(std::istream& script, std::ostream& errors) {
    std::string error;
    ScriptCommand c;
    // Both conditions are tested before the next line is read, so nothing after a `quit` is taken
    // from the stream.
    for (int n = 1; !_quit && !_stage.hasEnded(); ++n) {
        const Next next = nextCommand(script, c, error);
        if (next == Next::End) break;
        if (next == Next::Bad) {
            errors << "script line " << n << ": " << error << "\n";
            return 2;
        }
        const bool held = execute(c);
        // Called before the result is looked at, so that it also runs for a check that failed.
        if (_afterLine) _afterLine();
        if (!held) {
            errors << "script line " << n << ": " << _failure << "\n";
            return 1;
        }
    }
    return 0;
}

// A second call keeps the existing watch; replacing it would lose the lines gathered since an
// early call.
void HeadlessRunner::watchTrace() {
    if (!_watch) _watch = std::make_unique<TraceWatch>(_stage.context().log);
}

bool HeadlessRunner::expect(const Expectation& e) {
    watchTrace();
    std::string seen;
    // The check is made before the first frame and again after each one: "within 0.5" allows 30
    // frames and so up to 31 looks, and 0 allows one look and no frame.
    const long frames = long(std::llround(e.within / kFrame));
    for (long i = 0;; ++i) {
        if (expectationHolds(e, *_watch, _stage.runningScene(), seen)) return true;
        if (i >= frames || _stage.hasEnded()) break;
        oneFrame();
    }
    _failure = describeFailure(e, seen);
    return false;
}

void HeadlessRunner::oneFrame() {
    _stage.advanceClock(kFrame);
    _stage.frame(kFrame);
}

void HeadlessRunner::frames(double seconds) {
    // Rounded to whole frames: 0.1 s is 6 frames, and less than half a frame runs none.
    auto count = long(std::llround(seconds / kFrame));
    for (long i = 0; i < count && !_stage.hasEnded(); ++i) oneFrame();
}

bool HeadlessRunner::execute(const ScriptCommand& c) {
    Vec2 p1{c.x1, c.y1}, p2{c.x2, c.y2};
    switch (c.kind) {
        case ScriptCommand::None: break;
        case ScriptCommand::Wait: frames(c.seconds); break;
        case ScriptCommand::Tap: {
            int id = _nextTouchId++;
            _stage.touchBegan(id, p1);
            // Gives the game a frame with the finger down before it is lifted.
            oneFrame();
            _stage.touchEnded(id, p1);
            oneFrame();
            break;
        }
        case ScriptCommand::Drag: {
            int id = _nextTouchId++;
            _stage.touchBegan(id, p1);
            oneFrame();
            // At least one step, so a drag of 0 seconds still moves to its end point and t is not
            // divided by 0. A drag of 0.5 s takes 30 steps, from t = 1/30 to t = 1.
            auto steps = std::max(1L, long(std::llround(c.seconds / kFrame)));
            for (long i = 1; i <= steps; ++i) {
                float t = float(i) / float(steps);
                _stage.touchMoved(id, p1 + (p2 - p1) * t);
                oneFrame();
            }
            _stage.touchEnded(id, p2);
            oneFrame();
            break;
        }
        case ScriptCommand::Down:
            // Each press gets a new id, which `move` and `up` look up by finger, so a script has
            // to put the finger down first. Before that the entry is 0, an id the counter does not
            // start from.
            _fingerTouch[size_t(c.finger)] = _nextTouchId++;
            _stage.touchBegan(_fingerTouch[size_t(c.finger)], p1);
            // Without the frame, the next line's input reaches the stage before the game steps
            // again.
            if (!c.withNext) oneFrame();
            break;
        case ScriptCommand::Move:
            _stage.touchMoved(_fingerTouch[size_t(c.finger)], p1);
            if (!c.withNext) oneFrame();
            break;
        case ScriptCommand::Up:
            _stage.touchEnded(_fingerTouch[size_t(c.finger)], p1);
            if (!c.withNext) oneFrame();
            break;
        case ScriptCommand::KeyBack:
            _stage.keyReleased(Key::Back);
            if (!c.withNext) oneFrame();
            break;
        case ScriptCommand::KeySound: _app.onSoundKey(); break;
        case ScriptCommand::Background: _app.onBackground(); break;
        case ScriptCommand::Foreground: _app.onForeground(); break;
        case ScriptCommand::Shot:
            // A picture that cannot be written is only a warning: the script goes on and `run` can
            // still return 0.
            if (_shots.empty())
                _stage.context().log.warnOnce("headless.shots", "screenshots are not written: no --shots folder was given");
            else if (!_stage.renderer() || !_stage.renderer()->screenshot(_shots + "/" + c.text + ".png"))
                _stage.context().log.warn("screenshot %s was not written", c.text.c_str());
            break;
        case ScriptCommand::Tree:
            if (Scene* s = _stage.runningScene()) dumpTree(*s, [this](const std::string& l) { _stage.context().log.trace(l); });
            break;
        case ScriptCommand::Echo: _stage.context().log.trace("echo " + c.text); break;
        case ScriptCommand::Quit: _quit = true; break;
        // The one command that can make `execute` return false.
        case ScriptCommand::Expect: return expect(c.expectation);
    }
    return true;
}

}  // namespace engine
