/*
 * Guards what one script line may ask for: a time check that words its own refusal, and a reader
 * that stops at a byte limit. Both leave the policy to the caller, which passes in the limit.
 */
#include "engine/headless/ScriptLimits.h"

#include <cstdio>

namespace engine {

bool timeWithinLimits(const char* command, double seconds, double most, std::string& error) {
    char text[128];
    if (seconds < 0) {
        std::snprintf(text, sizeof text, "%s needs a time of 0 or more seconds", command);
    } else if (seconds > most) {
        std::snprintf(text, sizeof text, "%s takes at most %g seconds", command, most);
    } else {
        return true;
    }
    error = text;
    return false;
}

ScriptLine readScriptLine(std::istream& in, std::string& line, size_t limit) {
    line.clear();
    std::streambuf* source = in.rdbuf();
    for (;;) {
        // Reading the buffer directly skips the stream's own state handling, so the end of input
        // has to be flagged by hand below.
        const int c = source ? source->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // Text before a missing final newline still counts as a line; the next call then
            // reports End.
            if (line.empty()) return ScriptLine::End;
            break;
        }
        if (c == '\n') break;
        if (line.size() >= limit) return ScriptLine::TooLong;
        line += char(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return ScriptLine::Read;
}

}  // namespace engine
