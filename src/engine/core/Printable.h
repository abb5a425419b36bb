#pragma once
// Text from outside the game shown in a message: bytes that are not printable ASCII are written
// as \xNN, so a binary line cannot garble a terminal or a log, and long text is cut short.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string printable(std::string_view text, size_t maxChars = 64);

}  // namespace engine
