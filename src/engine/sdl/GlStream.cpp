#include "engine/sdl/GlStream.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

// A 16-bit index reaches this many vertices of a run.
constexpr size_t kVerticesPerRun = 65536;
constexpr size_t kMostVertices = TrimPolygon::kMostCorners, kMostIndices = 3 * (TrimPolygon::kMostCorners - 2);
// How far the fourth corner may lie from where a parallelogram has it, in pixels: rounding only.
constexpr float kSkew = 1e-3f;

bool sameColour(const Vertex& a, const Vertex& b) { return std::memcmp(&a.r, &b.r, 4) == 0; }

// 0 to 1 or 1 to 0: the whole picture along one axis.
bool wholeSpan(float from, float to) { return (from == 0 && to == 1) || (from == 1 && to == 0); }

}  // namespace

void GlStream::begin(size_t quads) {
    _runs.clear();
    _vertexCount = _indexCount = _trimmed = 0;
    if (_vertices.size() < quads * kMostVertices) _vertices.resize(quads * kMostVertices);
    if (_indices.size() < quads * kMostIndices) _indices.resize(quads * kMostIndices);
}

Vertex* GlStream::room(GLuint texture, Blend blend, bool plain, size_t vertices, size_t indices, GLushort& base) {
    Run* run = _runs.empty() ? nullptr : &_runs.back();
    if (!run || run->texture != texture || run->blend != blend || _vertexCount + vertices - run->firstVertex > kVerticesPerRun) {
        _runs.push_back({texture, blend, plain, _vertexCount, _indexCount, 0});
        run = &_runs.back();
    }
    run->plain = run->plain && plain;  // a colour in the run needs the program with colour
    base = GLushort(_vertexCount - run->firstVertex);
    run->indexCount += indices;
    Vertex* v = _vertices.data() + _vertexCount;
    _vertexCount += vertices;
    _indexCount += indices;
    return v;
}

void GlStream::quad(GLuint texture, Blend blend, bool plain, const Vertex* q, const Place& place) {
    GLushort base = 0;
    Vertex* to = room(texture, blend, plain, 4, 6, base);
    for (int i = 0; i < 4; ++i) {
        to[i] = q[i];
        to[i].u = place.u0 + q[i].u * place.du;
        to[i].v = place.v0 + q[i].v * place.dv;
    }
    GLushort* i = _indices.data() + _indexCount - 6;
    i[0] = base, i[1] = GLushort(base + 1), i[2] = GLushort(base + 2);
    i[3] = GLushort(base + 2), i[4] = GLushort(base + 1), i[5] = GLushort(base + 3);
}

bool GlStream::trimmed(GLuint texture, Blend blend, bool plain, const Vertex* q, const Place& place, const TrimPolygon& trim) {
    // Corners bottom-left, bottom-right, top-left, top-right: u runs from q[0] to q[1], v from
    // q[0] to q[2].
    const float u0 = q[0].u, u1 = q[1].u, v0 = q[0].v, v1 = q[2].v;
    if (!wholeSpan(u0, u1) || !wholeSpan(v0, v1) || q[2].u != u0 || q[3].u != u1 || q[1].v != v0 || q[3].v != v1) return false;
    if (!sameColour(q[0], q[1]) || !sameColour(q[0], q[2]) || !sameColour(q[0], q[3])) return false;
    const Vec2 p0{q[0].x, q[0].y};
    // Along u and along v, one whole picture each (the spans are +1 or -1).
    const Vec2 alongU = (Vec2{q[1].x, q[1].y} - p0) * (u1 - u0), alongV = (Vec2{q[2].x, q[2].y} - p0) * (v1 - v0);
    const float skewX = q[3].x - (q[1].x + q[2].x - p0.x), skewY = q[3].y - (q[1].y + q[2].y - p0.y);
    if (std::abs(skewX) > kSkew || std::abs(skewY) > kSkew) return false;
    GLushort base = 0;
    const auto n = size_t(trim.count);
    Vertex* to = room(texture, blend, plain, n, 3 * (n - 2), base);
    for (size_t k = 0; k < n; ++k) {
        const Vec2 c = trim.corners[k];
        to[k] = q[0];
        const Vec2 p = p0 + alongU * (c.x - u0) + alongV * (c.y - v0);
        to[k].x = p.x;
        to[k].y = p.y;
        to[k].u = place.u0 + c.x * place.du;
        to[k].v = place.v0 + c.y * place.dv;
    }
    GLushort* i = _indices.data() + _indexCount - 3 * (n - 2);
    for (size_t k = 1; k + 1 < n; ++k, i += 3) i[0] = base, i[1] = GLushort(base + k), i[2] = GLushort(base + k + 1);
    ++_trimmed;
    return true;
}

}  // namespace engine
