#pragma once
// The input script of headless runs: one command a line, '#' starts a comment.
#include <string>

#include "engine/headless/Expectation.h"

namespace engine {

struct ScriptCommand {
    enum Kind {
        None,
        Wait,
        Tap,
        Drag,
        Down,
        Move,
        Up,
        KeyBack,
        KeySound,
        Background,
        Foreground,
        Shot,
        Tree,
        Echo,
        Quit,
        Expect
    };
    Kind kind = None;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0;
    int finger = 0;  // down, move, up: which finger (several can be down at once)
    // down, move, up and key back after `with`: the event waits for the step a later line runs,
    // so that several events reach the game in one step.
    bool withNext = false;
    std::string text;
    Expectation expectation;  // expect, expect-no, expect-node
};

// Parses one line. Blank and comment lines give kind None. On a bad line returns false and
// says what is wrong in `error`.
bool parseScriptLine(const std::string& line, ScriptCommand& out, std::string& error);

}  // namespace engine
