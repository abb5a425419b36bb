#pragma once
// What the stage draws into. The SDL backend draws for real; the null renderer draws nothing.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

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
