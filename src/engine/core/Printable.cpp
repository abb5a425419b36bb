/*
 * Turns bytes into printable text, escaping the backslash too so that a literal \x41 stays
 * distinct.
 */
#include "engine/core/Printable.h"

#include <cstdio>

namespace engine {

std::string printable(std::string_view text, size_t maxChars) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Counts output, so with 64 an escape begun at 63 reaches 67 before the dots.
        if (out.size() >= maxChars) return out + "...";
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += char(c);
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
    }
    return out;
}

}  // namespace engine
