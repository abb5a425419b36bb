/*
 * Turns one line of a test script into a ScriptCommand. parseScriptLine cuts off the comment,
 * picks the command by its first word and lets small helpers read the arguments and set the kind.
 * A blank or comment-only line leaves the command at its defaults and counts as good. On false,
 * `error` says what was wrong and `out` may be partly filled, so it is of use only after true.
 */
#include "engine/headless/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Printable.h"
#include "engine/headless/ScriptLimits.h"

namespace engine {
namespace {

// Wants exactly `count` finite numbers: "wait" fails for a missing word and "wait 1 2" for the one
// left over.
bool numbers(std::istringstream& in, std::vector<float>& out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::string word;
        if (!(in >> word)) return false;
        char* end = nullptr;
        float v = std::strtof(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        out.push_back(v);
    }
    std::string extra;
    return !(in >> extra);
}

// X Y and an optional finger number, a whole number from 0 to kMaxFinger.
constexpr int kMaxFinger = 9;
// Gathers the words before reading them because the third may be absent, which `numbers` with its
// fixed count cannot allow.
bool pointAndFinger(std::istringstream& in, std::vector<float>& out, int& finger) {
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 2 || words.size() > 3) return false;
    for (size_t i = 0; i < 2; ++i) {
        char* end = nullptr;
        float v = std::strtof(words[i].c_str(), &end);
        if (end == words[i].c_str() || *end != '\0' || !std::isfinite(v)) return false;
        out.push_back(v);
    }
    finger = 0;
    if (words.size() == 3) {
        const std::string& f = words[2];
        // A single digit only, so "10", "+1" and "1.0" are refused and the result fits the
        // runner's table of ten touch ids.
        if (f.size() != 1 || f[0] < '0' || f[0] > char('0' + kMaxFinger)) return false;
        finger = f[0] - '0';
    }
    return true;
}

}  // namespace

bool parseScriptLine(const std::string& raw, ScriptCommand& out, std::string& error) {
    out = {};
    // A script saved with Windows line ends reads the same.
    const bool crlf = !raw.empty() && raw.back() == '\r';
    // Without a '#', find gives npos and min keeps the whole line less its '\r'. With one, "tap 5
    // 6 # go" becomes "tap 5 6 ". This comes before the command is known, so a '#' also ends the
    // text of `echo` and `expect`.
    std::string line = raw.substr(0, std::min(raw.find('#'), raw.size() - (crlf ? 1 : 0)));
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) return true;
    std::vector<float> v;
    auto need = [&](size_t n, ScriptCommand::Kind kind, const char* usage) {
        if (!numbers(in, v, n)) {
            error = std::string("expected: ") + usage;
            return false;
        }
        out.kind = kind;
        // `wait` reads a single number and has no point to copy, so v[1] does not exist for it.
        if (n >= 2) {
            out.x1 = v[0];
            out.y1 = v[1];
        }
        return true;
    };
    if (word == "wait") {
        if (!need(1, ScriptCommand::Wait, "wait SECONDS")) return false;
        out.seconds = v[0];
        // The limit is checked last, when the kind and the time are already set, so a refused wait
        // leaves them in `out`.
        return timeWithinLimits("wait", out.seconds, kMaxWaitSeconds, error);
    }
    if (word == "with") {
        std::string rest;
        std::getline(in, rest);
        std::string next;
        // One `with` a line: the line after it is read once, never nested deeper.
        const bool nested = std::istringstream(rest) >> next && next == "with";
        // Parses the remainder as a line of its own, straight into `out`.
        if (!nested && !parseScriptLine(rest, out, error)) return false;
        const bool input = out.kind == ScriptCommand::Down || out.kind == ScriptCommand::Move || out.kind == ScriptCommand::Up ||
                           out.kind == ScriptCommand::KeyBack;
        if (nested || !input) {
            // Drops what the inner line filled in. "with tap 5 6" parses well inside but ends
            // here, because a tap steps its own frames and cannot share one with the next line.
            out = {};
            error = "expected: with down|move|up X Y [FINGER], or with key back";
            return false;
        }
        // Set only now, since the inner call starts by resetting `out` and would clear it.
        out.withNext = true;
        return true;
    }
    if (word == "tap") return need(2, ScriptCommand::Tap, "tap X Y");
    // Shared by `down`, `move` and `up`, which differ only in the kind and the usage text.
    auto touch = [&](ScriptCommand::Kind kind, const char* usage) {
        if (!pointAndFinger(in, v, out.finger)) {
            error = std::string("expected: ") + usage + " [FINGER 0-9]";
            return false;
        }
        out.kind = kind;
        out.x1 = v[0];
        out.y1 = v[1];
        return true;
    };
    if (word == "down") return touch(ScriptCommand::Down, "down X Y");
    if (word == "move") return touch(ScriptCommand::Move, "move X Y");
    if (word == "up") return touch(ScriptCommand::Up, "up X Y");
    if (word == "drag") {
        // The first point is copied by `need`; the second point and the time follow from the same
        // five numbers.
        if (!need(5, ScriptCommand::Drag, "drag X1 Y1 X2 Y2 SECONDS")) return false;
        out.x2 = v[2];
        out.y2 = v[3];
        out.seconds = v[4];
        return timeWithinLimits("drag", out.seconds, kMaxDragSeconds, error);
    }
    std::string rest;
    std::getline(in, rest);
    // For an empty or all-blank rest find_first_not_of gives npos, and min turns that into the
    // length, so substr returns an empty string where npos would make it throw.
    auto trimmed = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t")));
    auto noArgs = [&](ScriptCommand::Kind kind) {
        if (!trimmed.empty()) {
            error = word + " takes no arguments";
            return false;
        }
        out.kind = kind;
        return true;
    };
    if (word == "key") {
        if (trimmed != "back" && trimmed != "sound") {
            error = "expected: key back or key sound";
            return false;
        }
        out.kind = trimmed == "back" ? ScriptCommand::KeyBack : ScriptCommand::KeySound;
        return true;
    }
    if (word == "background") return noArgs(ScriptCommand::Background);
    if (word == "foreground") return noArgs(ScriptCommand::Foreground);
    if (word == "tree") return noArgs(ScriptCommand::Tree);
    if (word == "quit") return noArgs(ScriptCommand::Quit);
    if (word == "echo") {
        // Leading blanks are already gone and trailing spaces go below, while spaces between the
        // words stay as written. An `echo` without text is accepted.
        out.kind = ScriptCommand::Echo;
        out.text = trimmed;
        while (!out.text.empty() && (out.text.back() == ' ' || out.text.back() == '\r')) out.text.pop_back();
        return true;
    }
    if (word == "shot") {
        // The runner puts this name between the shots folder and ".png", so separators and ".."
        // are refused to keep it a single file name in that folder.
        if (trimmed.empty() || trimmed.find_first_of(" /\\") != std::string::npos || trimmed.find("..") != std::string::npos) {
            error = "expected: shot NAME (a plain file name)";
            return false;
        }
        out.kind = ScriptCommand::Shot;
        out.text = trimmed;
        return true;
    }
    if (word == "expect" || word == "expect-no" || word == "expect-node") {
        // The check's own parser writes the error, and the kind is set only once it has succeeded.
        if (!parseExpectation(word, trimmed, out.expectation, error)) return false;
        out.kind = ScriptCommand::Expect;
        return true;
    }
    error = "unknown command \"" + printable(word) + "\"";
    return false;
}

}  // namespace engine
