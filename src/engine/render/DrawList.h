#pragma once
// The frame's textured quads in drawing order, grouped into runs of the same texture and blend
// mode. Vertices are in the render target's pixels; colour carries tint and opacity.
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/TextureCache.h"

namespace engine {

enum class Blend : uint8_t { Normal, Additive };

// Laid out like SDL_Vertex so the SDL backend can pass the array as it is.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct Batch {
    TextureId texture;
    Blend blend;
    uint32_t firstIndex;
    uint32_t indexCount;
};

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

class DrawList {
public:
    void clear();
    // Corners in the order bottom-left, bottom-right, top-left, top-right; uv as u0 v0 u1 v1,
    // where v0 belongs to the top edge.
    void quad(TextureId texture, Blend blend, const Vec2 corners[4], float u0, float v0, float u1, float v1,
              Rgba8 color);
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }
    const std::vector<Batch>& batches() const { return _batches; }
    size_t quadCount() const { return _vertices.size() / 4; }

private:
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
