/*
 * Works out how large a placeholder is made for a picture that cannot be used. placeholderSize()
 * asks listed(), which reads the manifest on first use and again when the asset root has changed,
 * then falls back on the caller's size and fits the result to the picture bounds. listed() holds
 * _mutex throughout, so readFor() can refill the table without locking.
 */
#include "engine/render/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// from_chars stops at the first character it cannot use, so the check on `end` turns down "64px"
// as well as a number followed by a carriage return.
bool parseSide(std::string_view word, int& side) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), side);
    return error == std::errc() && end == word.data() + word.size() && side > 0 && side <= kMaxPictureSide;
}

// "PATH WIDTH HEIGHT" lines, '#' comments; false at the first line that is not one.
bool parseManifest(const std::string& text, std::unordered_map<std::string, Size>& sizes) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // In "a.png 64 32" a is 5 and b is 8, so the width is the two characters from 6. Without a
        // first space the second search starts at npos and finds nothing either.
        const size_t a = line.find(' '), b = line.find(' ', a == line.npos ? a : a + 1);
        int width = 0, height = 0;
        if (a == line.npos || b == line.npos || !parseSide(line.substr(a + 1, b - a - 1), width) ||
            !parseSide(line.substr(b + 1), height))
            return false;
        sizes[std::string(line.substr(0, a))] = {float(width), float(height)};
    }
    return true;
}

}  // namespace

void PictureSizes::readFor(const std::string& root) {
    // Noted before reading, so that a missing or damaged manifest is not tried again at every
    // lookup.
    _root = root;
    _loaded = true;
    _sizes.clear();
    std::string text;
    const std::string file = _context.assets.path(kPictureSizesFile);
    const FileProblem problem = readFile(file, kPictureSizesFileLimit, text);
    if (problem == FileProblem::Missing) return;
    if (problem != FileProblem::None || !parseManifest(text, _sizes)) {
        // Lines ahead of the bad one are already in the table; a damaged manifest must list
        // nothing at all.
        _sizes.clear();
        _context.log.warnOnce("picture-sizes:" + _root, "picture sizes \"%s\" %s; placeholders take the sizes the game asks for",
                              file.c_str(),
                              problem != FileProblem::None ? describe(problem, kPictureSizesFileLimit).c_str() : "is damaged");
    }
}

Size PictureSizes::listed(std::string_view path) {
    std::lock_guard lock(_mutex);
    if (!_loaded || _root != _context.assets.root()) readFor(_context.assets.root());
    auto it = _sizes.find(std::string(path));
    return it == _sizes.end() ? Size{} : it->second;
}

bool withinPictureBounds(long width, long height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

Size placeholderSize(PictureSizes& sizes, std::string_view path, Size expected) {
    Size size = sizes.listed(path);
    if (size.width <= 0 || size.height <= 0) size = expected;
    if (size.width < 1 || size.height < 1) size = {32, 32};
    float width = std::min(std::round(size.width), float(kMaxPictureSide));
    float height = std::min(std::round(size.height), float(kMaxPictureSide));
    // Too many pixels: the same shape, smaller.
    const double pixels = double(width) * double(height);
    if (pixels > double(kMaxPicturePixels)) {
        // The root spreads the cut over both sides: 4096 x 4096 is four times the limit, so shrink
        // is 0.5 and the result 2048 x 2048.
        const double shrink = std::sqrt(double(kMaxPicturePixels) / pixels);
        width = std::max(1.0f, std::floor(float(width * shrink)));
        height = std::max(1.0f, std::floor(float(height * shrink)));
    }
    return {width, height};
}

}  // namespace engine
