#pragma once
// One entry per picture path: its size read from the image header, loaded once. The renderer
// turns entries into GPU textures lazily; a missing file becomes a visible placeholder.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

using TextureId = int;
// The largest picture side the cache loads; a header that claims more gets the placeholder.
constexpr int kMaxPictureSide = 4096;
constexpr TextureId kNoTexture = -1;

struct TextureInfo {
    std::string path;  // game path, relative to the asset root
    int width = 0;
    int height = 0;
    bool missing = false;
};

class TextureCache {
public:
    static TextureCache& shared();
    // Looks the path up, reading the header on first use. A missing or unreadable picture, or
    // one larger than kMaxPictureSide, logs one warning and gets a placeholder of `expected`
    // size (or 32 x 32).
    TextureId load(const std::string& path, Size expected = {});
    const TextureInfo& info(TextureId id) const { return _entries[size_t(id)]; }
    size_t count() const { return _entries.size(); }
    // Marks entries no longer wanted; the renderer drops their GPU textures.
    void clear();
    uint64_t generation() const { return _generation; }

private:
    std::vector<TextureInfo> _entries;
    std::unordered_map<std::string, TextureId> _byPath;
    uint64_t _generation = 0;
};

// Width and height from a PNG file's header; false when the file is not a readable PNG.
bool readPngSize(const std::string& file, int& width, int& height);

}  // namespace engine
