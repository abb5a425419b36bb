#pragma once
// What the stage draws into. The SDL backend draws for real; the null renderer draws nothing.
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

// A picture's pixels read from its file, ready to become a texture (see Preloader).
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Maps design points (800 x 480, origin bottom left) to the target's pixels.
    virtual Affine designToTarget() const = 0;
    // Target pixels back to design points (touch locations).
    virtual Vec2 targetToDesign(Vec2 pixel) const { return designToTarget().inverse().apply(pixel); }
    // Clears, draws the list, lays black of opacity `fade` (0..1) over it, presents.
    virtual void render(const DrawList& list, const TextureCache& textures, float fade) = 0;
    // Writes what the screen shows now, as an 800 x 480 PNG of the design area.
    virtual bool screenshot(const std::string&) { return false; }
    // Draw calls the last frame took, for the benchmarks (0 where nothing is drawn).
    virtual size_t drawCalls() const { return 0; }

    // Preparing textures ahead of their first draw; a renderer without textures of its own
    // (the null one) has nothing to prepare.
    virtual bool keepsTextures() const { return false; }
    // Waits until the frames handed over so far are drawn, where they are drawn on a thread of
    // its own; the texture calls below would otherwise each wait for that themselves.
    virtual void waitForDrawing() const {}
    virtual bool hasTexture(const TextureCache&, TextureId) const { return false; }
    // Reads and decodes a picture's file, under the asset root of the cache it is an entry of.
    // Called on a worker thread: touches nothing shared.
    virtual std::unique_ptr<DecodedPicture> decode(const TextureCache&, const TextureInfo&) const { return nullptr; }
    // Makes the texture of `id` from what decode() gave (main thread).
    virtual void adopt(const TextureCache&, TextureId, std::unique_ptr<DecodedPicture>) {}
    // Forgets every texture made so far: a stage that takes this renderer over brings a cache
    // of its own, whose ids name other pictures.
    virtual void dropTextures() {}
};

class NullRenderer final : public Renderer {
public:
    Affine designToTarget() const override { return {}; }
    void render(const DrawList& list, const TextureCache&, float) override {
        ++frames;
        lastQuads = list.quadCount();
    }
    long frames = 0;
    size_t lastQuads = 0;
};

}  // namespace engine
