#pragma once
// A node that shows one asset image, or a region of it given in pixels from its top-left.
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Picture : public Node {
public:
    static std::unique_ptr<Picture> create(const std::string& path);
    static std::unique_ptr<Picture> create(const std::string& path, Rect region);
    // A picture without an image: a container that still has the picture's anchor (0.5, 0.5).
    static std::unique_ptr<Picture> createEmpty();

    const char* typeName() const override { return "Picture"; }
    std::string shownFile() const override { return _file.empty() ? "-" : _file; }

    // Shows a new image, whole.
    void setPicture(const std::string& path);
    // Shows a region of an image (animation frames).
    void setFrame(const std::string& path, Rect region);
    // Cuts the current image to a region; the content size follows it.
    void setRegion(Rect region);
    Rect region() const { return _region; }
    const std::string& file() const { return _file; }
    bool hasImage() const { return _texture != kNoTexture; }
    TextureId texture() const { return _texture; }

    void setFlipX(bool f) { _flipX = f; updateCoords(); }
    void setFlipY(bool f) { _flipY = f; updateCoords(); }
    bool flipX() const { return _flipX; }
    void setColor(Color c);
    void setBlend(Blend b) { _blend = b; }

    void draw(DrawList& list, const Affine& world, float opacity) const override;

protected:
    Picture();

private:
    void updateCoords();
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
