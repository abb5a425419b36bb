#include "engine/headless/ScriptWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScriptLimits.h"

namespace engine {

std::string ScriptWriter::number(float v) {
    if (v == 0) return "0";  // no "-0"
    char text[64];
    for (int decimals = 0; decimals <= 6; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double(v));
        if (std::strtof(text, nullptr) == v) return text;
    }
    std::snprintf(text, sizeof text, "%.9g", double(v));  // nine digits always read back a float
    return text;
}

std::vector<std::string> ScriptWriter::waitLines(long steps) {
    const long mostPerLine = std::lround(kMaxWaitSeconds / HeadlessRunner::kFrame);
    std::vector<std::string> lines;
    while (steps > 0) {
        const long n = std::min(steps, mostPerLine);
        steps -= n;
        // Seconds with as few decimals as still make exactly n steps where the runner rounds.
        char text[48];
        for (int decimals = 3;; ++decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, double(n) * HeadlessRunner::kFrame);
            const double read = double(std::strtof(text, nullptr));
            if (std::llround(read / HeadlessRunner::kFrame) == n || decimals >= 9) break;
        }
        std::string seconds = text;
        while (seconds.back() == '0') seconds.pop_back();
        if (seconds.back() == '.') seconds.pop_back();
        lines.push_back("wait " + seconds);
    }
    return lines;
}

void ScriptWriter::touchBegan(int id, Vec2 p) { touch("down", id, p, true, false); }
void ScriptWriter::touchMoved(int id, Vec2 p) { touch("move", id, p, false, false); }
void ScriptWriter::touchEnded(int id, Vec2 p) { touch("up", id, p, false, true); }
void ScriptWriter::keyBack() { _queued.push_back("key back"); }

void ScriptWriter::touch(const char* verb, int id, Vec2 p, bool begins, bool ends) {
    size_t finger = 0;
    while (finger < _fingerTouch.size() && _fingerTouch[finger] != id) ++finger;
    if (finger == _fingerTouch.size()) {
        // A finger the script never put down (it had no finger left for it) stays out.
        if (!begins) return;
        finger = 0;
        while (finger < _fingerTouch.size() && _fingerTouch[finger] != kFree) ++finger;
        if (finger == _fingerTouch.size()) {
            if (!_toldTooManyFingers) _out("# a touch beyond ten fingers at once is left out from here on");
            _toldTooManyFingers = true;
            return;
        }
        _fingerTouch[finger] = id;
    }
    std::string line = verb;
    for (const std::string& word : {number(p.x), number(p.y), finger != 0 ? std::to_string(finger) : std::string()})
        if (!word.empty()) (line += ' ') += word;
    _queued.push_back(std::move(line));
    if (ends) _fingerTouch[finger] = kFree;
}

void ScriptWriter::now(const std::string& line) {
    writeWaiting();
    writeQueued(false);
    _out(line);
}

void ScriptWriter::writeWaiting() {
    for (const std::string& line : waitLines(_idleSteps)) _out(line);
    _idleSteps = 0;
}

void ScriptWriter::writeQueued(bool lastRunsTheStep) {
    for (size_t i = 0; i < _queued.size(); ++i)
        _out(lastRunsTheStep && i + 1 == _queued.size() ? _queued[i] : "with " + _queued[i]);
    _queued.clear();
}

void ScriptWriter::stepRan() {
    // Input lines run a step each: the last one of the step's input runs this one. Without input,
    // the step is one more of a `wait` (which also delivers input left waiting by `with` lines).
    if (_queued.empty()) {
        ++_idleSteps;
        return;
    }
    writeWaiting();
    writeQueued(true);
}

void ScriptWriter::finish() {
    // Input after the last step never reached the game.
    _queued.clear();
    writeWaiting();
    _out("quit");
}

}  // namespace engine
