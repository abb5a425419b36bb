#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::quad(TextureId texture, Blend blend, const Vec2 c[4], float u0, float v0, float u1, float v1,
                    Rgba8 col) {
    auto base = int(_vertices.size());
    _vertices.push_back({c[0].x, c[0].y, col.r, col.g, col.b, col.a, u0, v1});
    _vertices.push_back({c[1].x, c[1].y, col.r, col.g, col.b, col.a, u1, v1});
    _vertices.push_back({c[2].x, c[2].y, col.r, col.g, col.b, col.a, u0, v0});
    _vertices.push_back({c[3].x, c[3].y, col.r, col.g, col.b, col.a, u1, v0});
    auto first = uint32_t(_indices.size());
    for (int i : {0, 1, 2, 2, 1, 3}) _indices.push_back(base + i);
    if (!_batches.empty() && _batches.back().texture == texture && _batches.back().blend == blend) {
        _batches.back().indexCount += 6;
    } else {
        _batches.push_back({texture, blend, first, 6});
    }
}

}  // namespace engine
