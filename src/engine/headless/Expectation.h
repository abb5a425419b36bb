#pragma once
// The checks a test script makes: `expect`, `expect-no` and `expect-node` lines, and how they
// are read. ExpectationCheck.h tells whether one holds.
#include <string>

namespace engine {

struct Expectation {
    enum Kind {
        Trace,        // expect [within S] TEXT: a trace line since the last one expected contains TEXT
        NoTrace,      // expect-no TEXT: no trace line since the last one expected contains TEXT
        NodeShown,    // expect-node [within S] FILE shown: a visible node shows FILE
        NodeHidden,   // ... FILE hidden: no visible node shows FILE
        NodeGone,     // ... FILE gone: no node in the tree shows FILE
        NodeAt,       // ... FILE at X Y: a visible node showing FILE has the middle of its box at X Y
        NodeOpacity,  // ... FILE opacity N: a visible node showing FILE is drawn at opacity N
    };
    Kind kind = Trace;
    std::string text;   // the trace text, or the node's FILE
    double within = 0;  // seconds to keep stepping frames until the check holds
    float x = 0, y = 0;
    int opacity = 0;
};

// Parses the words after `expect`, `expect-no` or `expect-node` (`command`). False with the
// reason in `error` for a bad line.
bool parseExpectation(const std::string& command, const std::string& rest, Expectation& out, std::string& error);

}  // namespace engine
