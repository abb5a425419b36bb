#pragma once
// A short name, such as a numbered picture's path, printed from a pattern into room of its own,
// so that making one during a frame takes nothing from the heap. It reads as a string_view; a
// name longer than the room is cut short, as the fixed buffers it replaces did.
#include <algorithm>
#include <cstdio>
#include <string_view>

namespace engine {

class FormattedName {
public:
    template <class... Values>
    explicit FormattedName(const char* pattern, Values... values) {
        const int n = std::snprintf(_text, sizeof _text, pattern, values...);
        _length = n < 0 ? 0 : std::min(size_t(n), sizeof _text - 1);
        if (n < 0) _text[0] = '\0';
    }
    operator std::string_view() const { return {_text, _length}; }
    const char* c_str() const { return _text; }
    friend bool operator==(const FormattedName& a, std::string_view b) { return std::string_view(a) == b; }

private:
    char _text[64];
    size_t _length = 0;
};

}  // namespace engine
