#include "engine/render/LeadingQuads.h"

#include <algorithm>
#include <cstring>

namespace engine {

size_t sameLeadingQuads(const DrawList& a, const DrawList& b) {
    // Batches follow one another without gaps, so matching batches cover the same quads; where a
    // batch of one list ends before the other's, the next quad's texture or blend mode differs.
    size_t batched = 0;
    const auto &ba = a.batches(), &bb = b.batches();
    for (size_t i = 0; i < ba.size() && i < bb.size(); ++i) {
        const Batch &x = ba[i], &y = bb[i];
        if (x.texture != y.texture || x.blend != y.blend || x.firstIndex != y.firstIndex) break;
        const size_t endX = (x.firstIndex + x.indexCount) / 6, endY = (y.firstIndex + y.indexCount) / 6;
        batched = std::min(endX, endY);
        if (endX != endY) break;
    }
    const size_t limit = std::min({batched, a.quadCount(), b.quadCount()});
    constexpr size_t kQuadBytes = 4 * sizeof(Vertex);
    const Vertex *va = a.vertices(), *vb = b.vertices();
    if (limit == 0 || std::memcmp(va, vb, limit * kQuadBytes) == 0) return limit;
    size_t same = 0;
    while (same < limit && std::memcmp(va + 4 * same, vb + 4 * same, kQuadBytes) == 0) ++same;
    return same;
}

}  // namespace engine
