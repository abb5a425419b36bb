/*
 * Gives each picture path a lasting id and tracks whether a scene still needs its texture. load()
 * adds to _paths, _entries and _use together, because one id indexes all three. beginScene() sets
 * the time that parts old requests from new; oldSceneHidden() and oldSceneGone() then release the
 * old ones, and letGo() those still held at that point. Releasing only sets a flag and moves
 * _releases; a later load() clears the flag again.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/Placeholder.h"

namespace engine {

bool readPngSize(const char* file, int& width, int& height) {
    unsigned char h[24];
    size_t got = 0;
    if (readFileHead(file, kPictureFileLimit, h, sizeof h, got) != FileProblem::None || got < sizeof h) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // Big-endian: the bytes 00 00 03 20 give 800. The width starts at byte 16 and the height at
    // 20, behind the signature, the chunk length and "IHDR".
    auto be32 = [&](int o) { return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3]; };
    // PNG sides are at most 2^31 - 1; anything larger is not a PNG's.
    if (be32(16) > 0x7fffffffu || be32(20) > 0x7fffffffu) return false;
    width = int(be32(16));
    height = int(be32(20));
    return width > 0 && height > 0;
}

void TextureCache::stamp(TextureId id) {
    Use& u = _use[size_t(id)];
    u.lastRequest = _context.log.traceTime();
    u.released = false;
}

TextureCache::TextureCache(Context& context) : _context(context) {
    _entries.reserve(kRoomForPictures);
    _use.reserve(kRoomForPictures);
    _file.reserve(256);
}

TextureId TextureCache::load(std::string_view requested, Size expected) {
    // A known path keeps the size it got first; `expected` counts only on the first request.
    if (const TextureId known = _paths.find(requested); known >= 0) {
        stamp(known);
        return known;
    }
    const auto id = TextureId(_paths.add(requested));
    TextureInfo info;
    info.path = _paths.name(id);
    const char* path = info.path.data();  // ends in '\0'
    _context.assets.pathInto(info.path, _file);
    bool readable = readPngSize(_file.c_str(), info.width, info.height);
    if (!readable) {
        _context.log.warnOnce(std::string("picture:").append(info.path), "missing or unreadable picture \"%s\" (looked in %s)",
                              path, _context.assets.root().c_str());
    } else if (!withinPictureBounds(info.width, info.height)) {
        // Decoding it would take width x height x 4 bytes before anything could fail.
        _context.log.warnOnce(std::string("picture:").append(info.path),
                              "picture \"%s\" claims %d x %d pixels, more than %d a side or %ld in all; not loaded", path,
                              info.width, info.height, kMaxPictureSide, kMaxPicturePixels);
        readable = false;
    }
    if (!readable) {
        info.missing = true;
        // Replaces whatever the header claimed, so an oversized picture also ends up within the
        // bounds.
        const Size size = placeholderSize(*_context.pictureSizes, info.path, expected);
        info.width = int(size.width);
        info.height = int(size.height);
    }
    _entries.push_back(info);
    _use.emplace_back();
    // stamp() indexes _use by id, so the record has to exist by now.
    stamp(id);
    return id;
}

const TextureInfo& TextureCache::unknown(TextureId id) const {
    static const TextureInfo kUnknown{"", 0, 0, true};
    if (id != kNoTexture) _context.log.debug("texture %d is not one of this stage's; it shows nothing", id);
    return kUnknown;
}

void TextureCache::beginScene(double time) {
    _sceneStart = time;
    _oldSceneGone = false;
    for (Use& u : _use)
        if (u.keptForNext) {
            u.keptForNext = false;
            // A picture loaded at 9 and kept for a scene starting at 12 is moved to 12, which
            // releaseIfUnused() counts as the new scene's. The max leaves a later request alone.
            u.lastRequest = std::max(u.lastRequest, time);
        }
}

void TextureCache::keepForNextScene(TextureId id) {
    if (id < 0 || size_t(id) >= _use.size()) return;
    _use[size_t(id)].keptForNext = true;
    _use[size_t(id)].released = false;
}

bool TextureCache::releaseIfUnused(Use& u) {
    // A request at the very moment the scene began belongs to the new scene, hence >=. An entry
    // already released gives false, so it is not counted twice.
    if (u.released || u.holders || u.keptForNext || u.lastRequest >= _sceneStart) return false;
    u.released = true;
    return true;
}

size_t TextureCache::oldSceneGone() {
    _oldSceneGone = true;
    size_t released = 0;
    for (Use& u : _use) released += releaseIfUnused(u);
    if (released) ++_releases;
    return released;
}

size_t TextureCache::oldSceneHidden() {
    size_t released = 0;
    for (Use& u : _use) {
        // Holders are left out of this test on purpose, which is why releaseIfUnused() cannot
        // serve here; their counts stay, and letGo() still brings them down.
        if (u.released || u.keptForNext || u.lastRequest >= _sceneStart) continue;
        u.released = true;
        ++released;
    }
    if (released) ++_releases;
    return released;
}

void TextureCache::letGo(TextureId id) {
    if (id < 0 || size_t(id) >= _use.size()) return;
    Use& u = _use[size_t(id)];
    // Going below zero would wrap the unsigned count and keep the entry held.
    if (u.holders == 0) return;
    // Before oldSceneGone() the count merely drops, and the release is left to that sweep.
    if (--u.holders == 0 && _oldSceneGone && releaseIfUnused(u)) ++_releases;
}

}  // namespace engine
