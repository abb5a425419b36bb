/*
 * Keeps a picture's image, region, flips and colour worked into a ready quad, so that drawing only
 * has to place the corners. Setting an image or frame loads it through the stage's cache, swaps
 * the held texture, then sets the region, which sets the content size and recomputes the texture
 * coordinates. Without a cache only the path and, for a frame, the region are kept, and nothing is
 * drawn.
 */
#include "engine/scene/Picture.h"

#include <algorithm>

#include "engine/core/Context.h"

namespace engine {
namespace {
// Pictures look their images up in the cache of the stage they were made on.
TextureCache* cacheOf(const Node& n) { return n.context() ? n.context()->textures.get() : nullptr; }
}  // namespace

Picture::Picture(Context& context) : Node(context) {
    setAnchor({0.5f, 0.5f});
    setColor({});
    _drawKind = kDrawPicture;
}

Picture::~Picture() {
    if (TextureCache* cache = cacheOf(*this)) cache->letGo(_texture);
}

void Picture::show(TextureCache& cache, TextureId id) {
    if (id == _texture) return;
    cache.hold(id);
    cache.letGo(_texture);
    _texture = id;
}

std::unique_ptr<Picture> Picture::create(Context& context, std::string_view path) {
    std::unique_ptr<Picture> p(new Picture(context));
    p->setPicture(path);
    return p;
}

std::unique_ptr<Picture> Picture::create(Context& context, std::string_view path, Rect region) {
    std::unique_ptr<Picture> p(new Picture(context));
    p->setFrame(path, region);
    return p;
}

void Picture::prepare(const Node& on, std::string_view path) {
    if (TextureCache* cache = cacheOf(on)) cache->load(path);
}

std::unique_ptr<Picture> Picture::create(Context& context) { return std::unique_ptr<Picture>(new Picture(context)); }

// The view points into the cache's entry or into _file, so it is not a copy the caller owns.
std::string_view Picture::file() const {
    if (_texture == kNoTexture) return _file;
    return cacheOf(*this)->info(_texture).path;
}

void Picture::setPicture(std::string_view path) {
    TextureCache* cache = cacheOf(*this);
    if (!cache) {  // a bare context (Context.h) has no pictures
        _file.assign(path);
        return;
    }
    show(*cache, cache->load(path));
    const auto& info = cache->info(_texture);
    setRegion({0, 0, float(info.width), float(info.height)});
}

// A frame from the image already shown skips the load and only moves the region.
void Picture::setFrame(std::string_view path, Rect region) {
    TextureCache* cache = cacheOf(*this);
    if (!cache) _file.assign(path);
    else if (_texture == kNoTexture || path != file()) show(*cache, cache->load(path, {region.width, region.height}));
    setRegion(region);
}

void Picture::setRegion(Rect region) {
    _region = region;
    setContentSize({region.width, region.height});
    updateCoords();
}

// Must run after each change of texture, region or flip, since drawing reads only the kept
// results. In a texture 100 wide, a region at x 20 of width 30 gives u from 0.2 to 0.5; flipping
// swaps the two.
void Picture::updateCoords() {
    _drawable = _texture != kNoTexture && _region.width > 0 && _region.height > 0;
    if (_texture == kNoTexture) return;
    const auto& info = cacheOf(*this)->info(_texture);
    float tw = float(info.width), th = float(info.height);
    float u0 = _region.x / tw, u1 = (_region.x + _region.width) / tw;
    float v0 = _region.y / th, v1 = (_region.y + _region.height) / th;
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    // v0 belongs to the top edge.
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i) {
        _quad[i].u = us[i];
        _quad[i].v = vs[i];
    }
}

void Picture::setColor(Color c) {
    _color = c;
    // Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128.
    auto to8 = [](float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); };
    for (Vertex& v : _quad) {
        v.r = to8(c.r);
        v.g = to8(c.g);
        v.b = to8(c.b);
        v.a = to8(c.a);
    }
}

}  // namespace engine
