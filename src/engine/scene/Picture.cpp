#include "engine/scene/Picture.h"

#include <cmath>

namespace engine {

Picture::Picture() { setAnchor({0.5f, 0.5f}); }

std::unique_ptr<Picture> Picture::create(const std::string& path) {
    std::unique_ptr<Picture> p(new Picture);
    p->setPicture(path);
    return p;
}

std::unique_ptr<Picture> Picture::create(const std::string& path, Rect region) {
    std::unique_ptr<Picture> p(new Picture);
    p->setFrame(path, region);
    return p;
}

std::unique_ptr<Picture> Picture::createEmpty() { return std::unique_ptr<Picture>(new Picture); }

void Picture::setPicture(const std::string& path) {
    _texture = TextureCache::shared().load(path);
    _file = path;
    const auto& info = TextureCache::shared().info(_texture);
    setRegion({0, 0, float(info.width), float(info.height)});
}

void Picture::setFrame(const std::string& path, Rect region) {
    if (path != _file || _texture == kNoTexture) {
        _texture = TextureCache::shared().load(path, {region.width, region.height});
        _file = path;
    }
    setRegion(region);
}

void Picture::setRegion(Rect region) {
    _region = region;
    setContentSize({region.width, region.height});
}

void Picture::draw(DrawList& list, const Affine& world, float opacity) const {
    if (_texture == kNoTexture || _region.width <= 0 || _region.height <= 0) return;
    const auto& info = TextureCache::shared().info(_texture);
    float w = _region.width, h = _region.height;
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({w, 0}), world.apply({0, h}), world.apply({w, h})};
    float tw = float(info.width), th = float(info.height);
    float u0 = _region.x / tw, u1 = (_region.x + w) / tw;
    float v0 = _region.y / th, v1 = (_region.y + h) / th;
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    float a = opacity * _color.a;
    auto to8 = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); };
    list.quad(_texture, _blend, corners, u0, v0, u1, v1, {to8(_color.r), to8(_color.g), to8(_color.b), to8(a)});
}

}  // namespace engine
