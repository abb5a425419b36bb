/*
 * Turns the words after a check command into an Expectation. parseExpectation splits the line at
 * white space, `within` takes an optional time off the front, and what is left becomes either a
 * node condition or the text to look for in the trace. A step that fails leaves its reason in
 * `error` and ends the parse with false.
 */
#include "engine/headless/Expectation.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/headless/ScriptLimits.h"

namespace engine {
namespace {

// The whole word must be one finite number: "12x" stops before its end, and "inf", "nan" or an
// overflowing "1e999" fails the last test.
bool number(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == '\0' && std::isfinite(out);
}

// A position is held as a float: a number beyond a float's range is refused, not made infinite.
bool position(const std::string& word, float& out) {
    double v = 0;
    if (!number(word, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = float(v);
    return true;
}

// Takes a leading "within S" off `words`.
bool within(std::vector<std::string>& words, Expectation& out, const std::string& command, std::string& error) {
    if (words.empty() || words[0] != "within") return true;
    if (words.size() < 2 || !number(words[1], out.within)) {
        error = "expected: " + command + " within SECONDS ...";
        return false;
    }
    // Both words go, so that the caller finds FILE or TEXT at the front.
    words.erase(words.begin(), words.begin() + 2);
    return timeWithinLimits("within", out.within, kMaxWaitSeconds, error);
}

// On false, `out` may already hold the file name or a coordinate, so use it only after true.
bool nodeCondition(const std::vector<std::string>& words, Expectation& out, std::string& error) {
    const char* usage = "expected: expect-node [within S] FILE shown|hidden|gone|at X Y|opacity N";
    if (words.size() < 2) {
        error = usage;
        return false;
    }
    out.text = words[0];
    const std::string& what = words[1];
    const size_t extra = words.size() - 2;
    double a = 0;
    if (what == "shown" && extra == 0) out.kind = Expectation::NodeShown;
    else if (what == "hidden" && extra == 0) out.kind = Expectation::NodeHidden;
    else if (what == "gone" && extra == 0) out.kind = Expectation::NodeGone;
    else if (what == "at" && extra == 2 && position(words[2], out.x) && position(words[3], out.y)) {
        out.kind = Expectation::NodeAt;
    } else if (what == "opacity" && extra == 1 && number(words[2], a) && a >= 0 && a <= 255 && a == std::floor(a)) {
        // Only whole values get here: "128" and "128.0" pass, "127.5" does not.
        out.kind = Expectation::NodeOpacity;
        out.opacity = int(a);
    } else {
        error = usage;
        return false;
    }
    return true;
}

}  // namespace

bool parseExpectation(const std::string& command, const std::string& rest, Expectation& out, std::string& error) {
    out = {};
    std::istringstream in(rest);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (command == "expect-node") {
        return within(words, out, command, error) && nodeCondition(words, out, error);
    }
    // Only `expect` takes a time here; after `expect-no` the word "within" stays part of the text.
    if (command == "expect" && !within(words, out, command, error)) return false;
    out.kind = command == "expect" ? Expectation::Trace : Expectation::NoTrace;
    // The text is the rest of the line as written, spaces inside it kept.
    for (size_t i = 0; i < words.size(); ++i) out.text += (i ? " " : "") + words[i];
    if (out.text.empty()) {
        error = "expected: " + command + (command == "expect" ? " [within SECONDS]" : "") + " TEXT";
        return false;
    }
    return true;
}

}  // namespace engine
