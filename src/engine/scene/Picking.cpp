#include "engine/scene/Picking.h"

#include <cmath>
#include <vector>

#include "engine/render/AlphaMask.h"
#include "engine/scene/Picture.h"

namespace engine {
namespace {

// The pixel of the picture's file under a point of its own content space.
bool opaqueInContent(const Picture& p, const AlphaMask* mask, Vec2 local) {
    const Rect r = p.region();
    if (local.x < 0 || local.y < 0 || local.x >= r.width || local.y >= r.height) return false;
    if (!mask) return true;
    float x = p.flipX() ? r.width - local.x : local.x;
    return mask->opaque(int(std::floor(r.x + x)), int(std::floor(r.y + r.height - local.y)));
}

// The chain from the root down to `n`.
std::vector<const Node*> pathTo(const Node& n) {
    std::vector<const Node*> path;
    for (const Node* at = &n; at; at = at->parent()) path.insert(path.begin(), at);
    return path;
}

}  // namespace

void prepareTouches(const Picture& picture) { AlphaMask::of(picture.file()); }

bool opaqueAt(const Picture& picture, Vec2 world) {
    return opaqueInContent(picture, AlphaMask::of(picture.file()), picture.toNodeSpace(world));
}

float distanceToOpaque(const Picture& picture, Vec2 world, float margin) {
    Rect near = picture.worldBoundingBox();
    near = {near.x - margin, near.y - margin, near.width + 2 * margin, near.height + 2 * margin};
    if (!near.contains(world)) return -1;
    const AlphaMask* mask = AlphaMask::of(picture.file());
    const Affine toContent = picture.toWorld().inverse();
    if (opaqueInContent(picture, mask, toContent.apply(world))) return 0;
    // Rings of points around the finger, nearest first, two points apart.
    constexpr float kStep = 2;
    float best = -1;
    for (float dy = -margin; dy <= margin; dy += kStep)
        for (float dx = -margin; dx <= margin; dx += kStep) {
            const float d = std::hypot(dx, dy);
            if (d > margin || (best >= 0 && d >= best)) continue;
            if (opaqueInContent(picture, mask, toContent.apply({world.x + dx, world.y + dy}))) best = d;
        }
    return best;
}

bool drawnOver(const Node& a, const Node& b) {
    const auto pa = pathTo(a), pb = pathTo(b);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return i < pb.size() && pb[i]->zOrder() < 0;  // a holds b
    if (i == pb.size()) return pa[i]->zOrder() >= 0;                  // b holds a
    const auto& siblings = pa[i - 1]->children();  // in drawing order
    for (const Node* s : siblings) {
        if (s == pb[i]) return true;
        if (s == pa[i]) return false;
    }
    return false;
}

int pickTouched(std::span<Picture* const> candidates, Vec2 world, float margin) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Picture* p = candidates[i];
        if (!p || !p->isShown()) continue;
        const float d = distanceToOpaque(*p, world, margin);
        if (d < 0) continue;
        const bool better = best < 0 || d < bestDistance ||
                            (d == bestDistance && drawnOver(*p, *candidates[size_t(best)]));
        if (better) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace engine
