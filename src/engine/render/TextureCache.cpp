#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

bool readPngSize(const std::string& file, int& width, int& height) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    unsigned char h[24];
    size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 24 || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](int o) { return int((h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]); };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

TextureId TextureCache::load(const std::string& path, Size expected) {
    if (auto it = _byPath.find(path); it != _byPath.end()) return it->second;
    TextureInfo info;
    info.path = path;
    bool readable = readPngSize(assetPath(path), info.width, info.height);
    if (!readable) {
        warnOnce("picture:" + path, "missing or unreadable picture \"%s\" (looked in %s)", path.c_str(),
                 assetRoot().c_str());
    } else if (info.width > kMaxPictureSide || info.height > kMaxPictureSide) {
        // Decoding it would take width x height x 4 bytes before anything could fail.
        warnOnce("picture:" + path, "picture \"%s\" claims %d x %d pixels, more than %d a side; not loaded",
                 path.c_str(), info.width, info.height, kMaxPictureSide);
        readable = false;
    }
    if (!readable) {
        info.missing = true;
        info.width = expected.width > 0 ? std::min(int(expected.width), kMaxPictureSide) : 32;
        info.height = expected.height > 0 ? std::min(int(expected.height), kMaxPictureSide) : 32;
    }
    auto id = TextureId(_entries.size());
    _entries.push_back(std::move(info));
    _byPath.emplace(path, id);
    return id;
}

void TextureCache::clear() {
    _entries.clear();
    _byPath.clear();
    ++_generation;
}

}  // namespace engine
