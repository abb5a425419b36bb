#pragma once
// A frame's vertices and 16-bit indices as the GL path hands them to GL, in runs of one
// texture, blend mode and program: each run is one draw call, its indices counted from its first
// vertex. A quad goes as its two triangles; a picture with a trim polygon goes as that polygon's
// fan where the quad shows it whole, so that fewer pixels are filled for the same picture.
#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TrimPolygon.h"
#include "engine/sdl/GlFunctions.h"

namespace engine {

class GlStream {
public:
    struct Run {
        GLuint texture;
        Blend blend;
        bool plain;  // every vertex opaque white: drawn by the program without a colour
        size_t firstVertex, firstIndex, indexCount;
    };
    // Where a picture lies in its texture, as fractions: u' = u0 + u * du.
    struct Place {
        float u0 = 0, v0 = 0, du = 1, dv = 1;
    };

    // Empties the stream and makes room for `quads` quads, trimmed or not.
    void begin(size_t quads);
    // One quad of the draw list (four vertices in its order), its uv moved to `place`.
    void quad(GLuint texture, Blend blend, bool plain, const Vertex* q, const Place& place);
    // The quad's picture cut to `trim`'s polygon. False, with nothing added, when the quad does
    // not show the whole picture as a parallelogram in one colour: the polygon's corners are
    // only known there.
    bool trimmed(GLuint texture, Blend blend, bool plain, const Vertex* q, const Place& place, const TrimPolygon& trim);

    const std::vector<Run>& runs() const { return _runs; }
    const Vertex* vertices() const { return _vertices.data(); }
    size_t vertexCount() const { return _vertexCount; }
    const GLushort* indices() const { return _indices.data(); }
    size_t indexCount() const { return _indexCount; }
    // Quads drawn as their trim polygon since begin().
    size_t trimmedQuads() const { return _trimmed; }

private:
    // Room for `vertices` vertices and `indices` indices in the last run, or in a new one when
    // the texture or blend mode differ or a 16-bit index would not reach; `base` is the index of
    // the first of those vertices in its run.
    Vertex* room(GLuint texture, Blend blend, bool plain, size_t vertices, size_t indices, GLushort& base);

    std::vector<Vertex> _vertices;  // kept at their largest size: the counts say what is used
    std::vector<GLushort> _indices;
    std::vector<Run> _runs;
    size_t _vertexCount = 0, _indexCount = 0, _trimmed = 0;
};

}  // namespace engine
