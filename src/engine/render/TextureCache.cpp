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

void TextureCache::stamp(TextureId id) {
    Use& u = _use[size_t(id)];
    u.lastRequest = Trace::time();
    u.released = false;
}

TextureId TextureCache::load(std::string_view requested, Size expected) {
    if (auto it = _byPath.find(requested); it != _byPath.end()) {
        stamp(it->second);
        return it->second;
    }
    TextureInfo info;
    info.path.assign(requested);
    const std::string& path = info.path;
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
    _byPath.emplace(path, id);
    _entries.push_back(std::move(info));
    _use.emplace_back();
    stamp(id);
    return id;
}

void TextureCache::clear() {
    _entries.clear();
    _use.clear();
    _byPath.clear();
    _sceneStart = 0;
    ++_generation;
}

void TextureCache::beginScene(double time) {
    _sceneStart = time;
    for (Use& u : _use)
        if (u.keptForNext) {
            u.keptForNext = false;
            u.lastRequest = std::max(u.lastRequest, time);
        }
}

void TextureCache::keepForNextScene(TextureId id) {
    if (id < 0 || size_t(id) >= _use.size()) return;
    _use[size_t(id)].keptForNext = true;
    _use[size_t(id)].released = false;
}

size_t TextureCache::releaseUnused(const std::vector<TextureId>& inUse) {
    std::vector<bool> used(_use.size(), false);
    for (TextureId id : inUse)
        if (id >= 0 && size_t(id) < used.size()) used[size_t(id)] = true;
    size_t released = 0;
    for (size_t i = 0; i < _use.size(); ++i) {
        Use& u = _use[i];
        if (u.released || u.keptForNext || used[i] || u.lastRequest >= _sceneStart) continue;
        u.released = true;
        ++released;
    }
    if (released) ++_releases;
    return released;
}

}  // namespace engine
