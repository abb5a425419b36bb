#pragma once
// A node that shows one asset image, or a region of it given in pixels from its top-left.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Picture : public Node {
public:
    static std::unique_ptr<Picture> create(std::string_view path);
    static std::unique_ptr<Picture> create(std::string_view path, Rect region);
    // A picture without an image: a container that still has the picture's anchor (0.5, 0.5).
    static std::unique_ptr<Picture> createEmpty();
    // Lets go of the picture it shows (TextureCache::letGo).
    ~Picture() override;

    const char* typeName() const override { return "Picture"; }
    std::string shownFile() const override { return _file.empty() ? "-" : _file; }

    // Shows a new image, whole. A path given as text builds no string: the picture keeps its
    // own copy, which reuses its room.
    void setPicture(std::string_view path);
    // Shows a region of an image (animation frames).
    void setFrame(std::string_view path, Rect region);
    // Cuts the current image to a region; the content size follows it.
    void setRegion(Rect region);
    Rect region() const { return _region; }
    const std::string& file() const { return _file; }
    bool hasImage() const { return _texture != kNoTexture; }
    TextureId texture() const { return _texture; }

    void setFlipX(bool f) {
        _flipX = f;
        updateCoords();
    }
    void setFlipY(bool f) {
        _flipY = f;
        updateCoords();
    }
    bool flipX() const { return _flipX; }
    void setColor(Color c);
    void setBlend(Blend b) { _blend = b; }

    // Final, as the stage writes pictures' quads with drawQuad() without calling it.
    void draw(DrawList& list, const Affine& world, float opacity) const final {
        if (_drawable) writeQuad(list.addQuad(_texture, _blend), world, opacity);
    }
    // draw() with the transform given as parent * local, inlined into the stage's visit. The
    // room is taken before the product is formed, so that nothing has to be kept across a call.
    [[gnu::always_inline]] void drawQuad(DrawList& list, const Affine& parent, const Affine& local, float opacity) const {
        if (!_drawable) return;
        Vertex* v = list.addQuad(_texture, _blend);
        writeQuad(v, parent * local, opacity);
    }

protected:
    Picture();

private:
    // Everything is read before the first vertex is written: the compiler cannot tell that the
    // writes leave it unchanged.
    [[gnu::always_inline]] void writeQuad(Vertex* v, const Affine& world, float opacity) const {
        const Affine m = world;
        const float w = _region.width, h = _region.height;
        const float aw = m.a * w, bw = m.b * w, ch = m.c * h, dh = m.d * h;
        Rgba8 color = _tint8;
        color.a = uint8_t(clamp01(opacity * _color.a) * 255.0f + 0.5f);
        const uint32_t rgba = DrawList::packed(color);
        const float u0 = _u0, v0 = _v0, u1 = _u1, v1 = _v1;
        DrawList::setVertex(v[0], {m.tx, m.ty}, rgba, u0, v1);
        DrawList::setVertex(v[1], {aw + m.tx, bw + m.ty}, rgba, u1, v1);
        DrawList::setVertex(v[2], {ch + m.tx, dh + m.ty}, rgba, u0, v0);
        DrawList::setVertex(v[3], {aw + ch + m.tx, bw + dh + m.ty}, rgba, u1, v0);
    }
    void updateCoords();
    // Shows `id`, holding it in the cache in place of the one shown before.
    void show(TextureCache& cache, TextureId id);
    std::string _file;
    float _u0 = 0, _v0 = 0, _u1 = 1, _v1 = 1;
    Rgba8 _tint8;  // the colour in 8 bits; draw() puts in the alpha
    TextureId _texture = kNoTexture;
    Rect _region{};
    bool _flipX = false, _flipY = false;
    bool _drawable = false;  // an image and a region of some size
    Color _color{};
    Blend _blend = Blend::Normal;
};

}  // namespace engine
