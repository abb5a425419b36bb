#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    _count = 0;
    _batches.clear();
}

void DrawList::assign(const DrawList& other) {
    while (_capacity < other._count) grow();
    std::copy_n(other._vertices.data(), other._count, _vertices.data());
    _count = other._count;
    _batches = other._batches;
}

void DrawList::openBatch(TextureId texture, Blend blend, uint32_t first, uint32_t indices) {
    _batches.push_back({texture, blend, first, indices});
}

void DrawList::grow() {
    // Room for a busy scene from the start (a screen of particles and a few hundred
    // pictures), so that the draw list does not grow in the middle of play.
    size_t quads = std::max<size_t>(4096, _vertices.size() / 4 * 2);
    constexpr size_t kBatches = 256;  // runs of one texture and blend: a shop's shelves change pages often
    if (_batches.capacity() < kBatches) _batches.reserve(kBatches);
    _vertices.resize(quads * 4);
    _capacity = _vertices.size();
    size_t have = _indices.size() / 6;
    _indices.resize(quads * 6);
    for (size_t q = have; q < quads; ++q) {
        int base = int(q * 4);
        int* i = _indices.data() + q * 6;
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base + 2;
        i[4] = base + 1;
        i[5] = base + 3;
    }
}

}  // namespace engine
