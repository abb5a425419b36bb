#pragma once
// A node that shows one asset image, or a region of it given in pixels from its top-left.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Picture : public Node {
public:
    // Pictures look their images up in their stage's texture cache.
    static std::unique_ptr<Picture> create(Context& context, std::string_view path);
    static std::unique_ptr<Picture> create(Context& context, std::string_view path, Rect region);
    // A picture without an image: a container that still has the picture's anchor (0.5, 0.5).
    static std::unique_ptr<Picture> create(Context& context);
    // Looks `path` up in the cache of the stage `on` was made on, as showing it whole would: a
    // scene names what it will show later as it builds, so that the frame that first shows it
    // reads no file.
    static void prepare(const Node& on, std::string_view path);
    // Lets go of the picture it shows (TextureCache::letGo).
    ~Picture() override;

    const char* typeName() const override { return "Picture"; }
    std::string shownFile() const override { return file().empty() ? "-" : std::string(file()); }

    // Shows a new image, whole. A path the stage's cache knows builds no string: the picture
    // names its image by the cache's entry.
    void setPicture(std::string_view path);
    // Shows a region of an image (animation frames).
    void setFrame(std::string_view path, Rect region);
    // Cuts the current image to a region; the content size follows it.
    void setRegion(Rect region);
    Rect region() const { return _region; }
    // The image's path, as the cache keeps it.
    std::string_view file() const;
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
    explicit Picture(Context& context);

private:
    // The kept quad with its corners written in; under a fade it takes its alpha. The transform
    // is read before the copy: the compiler cannot tell that the writes leave it unchanged.
    [[gnu::always_inline]] void writeQuad(Vertex* v, const Affine& world, float opacity) const {
        const Affine m = world;
        const float w = _region.width, h = _region.height;
        const float aw = m.a * w, bw = m.b * w, ch = m.c * h, dh = m.d * h;
        std::memcpy(v, _quad, sizeof _quad);
        v[0].x = m.tx;
        v[0].y = m.ty;
        v[1].x = aw + m.tx;
        v[1].y = bw + m.ty;
        v[2].x = ch + m.tx;
        v[2].y = dh + m.ty;
        v[3].x = aw + ch + m.tx;
        v[3].y = bw + dh + m.ty;
        if (opacity != 1.0f) {
            const auto alpha = uint8_t(clamp01(opacity * _color.a) * 255.0f + 0.5f);
            for (int i = 0; i < 4; ++i) v[i].a = alpha;
        }
    }
    void updateCoords();
    // Shows `id`, holding it in the cache in place of the one shown before.
    void show(TextureCache& cache, TextureId id);
    std::string _file;  // the path asked for by a picture made without a stage (no cache to keep it)
    // The quad at full opacity, in the order DrawList::quad() takes its corners: texture
    // coordinates and colour, kept while they hold, so that drawing writes only the corners.
    Vertex _quad[4]{};
    TextureId _texture = kNoTexture;
    Rect _region{};
    bool _flipX = false, _flipY = false;
    bool _drawable = false;  // an image and a region of some size
    Color _color{};
    Blend _blend = Blend::Normal;
};

}  // namespace engine
