#pragma once
// Which pixels of a picture a finger can touch: those drawn at least half opaque. Read once per
// path from the picture files at the design size (one pixel per design point), so what a touch
// finds never depends on the window's size or on how pictures are packed for drawing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct Context;

class AlphaMask {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    // Pixel (x, y), counted from the top left; false outside the picture.
    bool opaque(int x, int y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height && _opaque[size_t(y) * size_t(_width) + size_t(x)];
    }

private:
    friend class AlphaMasks;
    int _width = 0, _height = 0;
    std::vector<uint8_t> _opaque;
};

// The masks a stage has read, by path.
class AlphaMasks {
public:
    explicit AlphaMasks(Context& context) : _context(context) {}
    // The mask of a picture under the context's asset root, read on first use and kept; null
    // (and one warning) when the file cannot be read.
    // A mask read before is found without building a string.
    const AlphaMask* of(std::string_view path);

private:
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    Context& _context;
    std::unordered_map<std::string, std::unique_ptr<AlphaMask>, PathHash, std::equal_to<>> _byPath;
};

}  // namespace engine
