#pragma once
// The frame's textured quads in drawing order, grouped into runs of the same texture and blend
// mode. Vertices are in the render target's pixels; colour carries tint and opacity.
#include <algorithm>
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
              Rgba8 color) {
        if (_count + 4 > _vertices.size()) grow();
        Vertex* v = _vertices.data() + _count;
        v[0] = {corners[0].x, corners[0].y, color.r, color.g, color.b, color.a, u0, v1};
        v[1] = {corners[1].x, corners[1].y, color.r, color.g, color.b, color.a, u1, v1};
        v[2] = {corners[2].x, corners[2].y, color.r, color.g, color.b, color.a, u0, v0};
        v[3] = {corners[3].x, corners[3].y, color.r, color.g, color.b, color.a, u1, v0};
        auto first = uint32_t(_count / 4 * 6);
        _count += 4;
        if (!_batches.empty() && _batches.back().texture == texture && _batches.back().blend == blend) {
            _batches.back().indexCount += 6;
        } else {
            _batches.push_back({texture, blend, first, 6});
        }
    }
    // The frame's vertices: four a quad.
    const Vertex* vertices() const { return _vertices.data(); }
    size_t vertexCount() const { return _count; }
    // Six indices a quad (two triangles); the same pattern every frame.
    const int* indices() const { return _indices.data(); }
    size_t indexCount() const { return _count / 4 * 6; }
    const std::vector<Batch>& batches() const { return _batches; }
    size_t quadCount() const { return _count / 4; }

private:
    void grow();
    std::vector<Vertex> _vertices;
    size_t _count = 0;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
