#pragma once
// The frame's textured quads in drawing order, grouped into runs of the same texture and blend
// mode. Vertices are in the render target's pixels; colour carries tint and opacity.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
// The vertex writer copies a colour as one 32-bit word.
static_assert(sizeof(Rgba8) == 4 && offsetof(Vertex, a) == offsetof(Vertex, r) + 3);

class DrawList {
public:
    void clear();
    // Corners in the order bottom-left, bottom-right, top-left, top-right; uv as u0 v0 u1 v1,
    // where v0 belongs to the top edge.
    void quad(TextureId texture, Blend blend, const Vec2 corners[4], float u0, float v0, float u1, float v1, Rgba8 color) {
        if (_count + 4 > _capacity) grow();
        Vertex* v = _vertices.data() + _count;
        uint32_t rgba = packed(color);
        setVertex(v[0], corners[0], rgba, u0, v1);
        setVertex(v[1], corners[1], rgba, u1, v1);
        setVertex(v[2], corners[2], rgba, u0, v0);
        setVertex(v[3], corners[3], rgba, u1, v0);
        size_t first = _count;
        _count += 4;
        extendBatch(texture, blend, first, 6);
    }
    // Room for `n` quads of one texture and blend mode, for the caller to fill in with
    // setVertex(): four vertices a quad, corners in the order quad() takes them.
    Vertex* addQuads(TextureId texture, Blend blend, size_t n) {
        while (_count + 4 * n > _capacity) grow();
        Vertex* v = _vertices.data() + _count;
        if (n == 0) return v;
        size_t first = _count;
        _count += 4 * n;
        extendBatch(texture, blend, first, uint32_t(6 * n));
        return v;
    }
    // Room for one quad, as addQuads(texture, blend, 1).
    Vertex* addQuad(TextureId texture, Blend blend) {
        if (_count + 4 > _capacity) grow();
        Vertex* v = _vertices.data() + _count;
        size_t first = _count;
        _count += 4;
        extendBatch(texture, blend, first, 6);
        return v;
    }
    // Becomes a copy of `other`'s quads and batches, in the room it has once that is enough.
    void assign(const DrawList& other);
    static void setVertex(Vertex& v, Vec2 p, uint32_t rgba, float u, float w) {
        v.x = p.x;
        v.y = p.y;
        std::memcpy(&v.r, &rgba, sizeof rgba);
        v.u = u;
        v.v = w;
    }
    static uint32_t packed(Rgba8 c) {
        uint32_t rgba;
        std::memcpy(&rgba, &c, sizeof rgba);
        return rgba;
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
    // `firstVertex`: where the new quads begin; their first index is worked out only when they
    // open a batch.
    void extendBatch(TextureId texture, Blend blend, size_t firstVertex, uint32_t indices) {
        if (!_batches.empty()) {
            Batch& last = _batches.back();
            if (last.texture == texture && last.blend == blend) {
                last.indexCount += indices;
                return;
            }
        }
        openBatch(texture, blend, uint32_t(firstVertex / 4 * 6), indices);
    }
    void openBatch(TextureId texture, Blend blend, uint32_t first, uint32_t indices);
    void grow();
    std::vector<Vertex> _vertices;
    size_t _count = 0;
    size_t _capacity = 0;  // _vertices.size(), kept apart so the hot path needs no division
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
