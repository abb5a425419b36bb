#include "engine/scene/Picking.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Context.h"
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

// The points looked at around the finger: a grid two points apart, within the margin.
constexpr float kStep = 2;
struct Offset {
    float dx, dy, distance;
};

// The grid of the usual margin, nearest first, worked out once: the first opaque point met is
// then the nearest, and a touch costs no square roots. The points are made by the same steps
// as the loop for other margins, so the distances are the same floats.
constexpr size_t kGridSide = size_t(2 * kTouchMargin / kStep) + 1;
struct Rings {
    std::array<Offset, kGridSide * kGridSide> offsets;
    size_t count = 0;
};
Rings makeRings(float margin) {
    Rings r;
    for (float dy = -margin; dy <= margin; dy += kStep)
        for (float dx = -margin; dx <= margin; dx += kStep) {
            const float d = std::hypot(dx, dy);
            if (d <= margin) r.offsets[r.count++] = {dx, dy, d};
        }
    // Points at the same distance give the same answer whichever comes first.
    std::sort(r.offsets.begin(), r.offsets.begin() + long(r.count),
              [](const Offset& a, const Offset& b) { return a.distance < b.distance; });
    return r;
}
const Rings kUsualRings = makeRings(kTouchMargin);

// The chain from `n` up to the root, `n` first, in `path`; its length, or 0 when deeper than
// `path` holds.
template <size_t N>
size_t pathUp(const Node& n, std::array<const Node*, N>& path) {
    size_t length = 0;
    for (const Node* at = &n; at; at = at->parent()) {
        if (length == N) return 0;
        path[length++] = at;
    }
    return length;
}

// The touch mask of a picture, from its own stage's masks; null for a picture of no stage.
const AlphaMask* maskOf(const Picture& picture) {
    Context* c = picture.context();
    return c ? c->masks->of(picture.file()) : nullptr;
}

// distanceToOpaque(), looking no farther than `limit` (at most the margin): beyond it, -1.
// `near` tells whether the finger is within the margin of the picture's box at all.
float distanceWithin(const Picture& picture, Vec2 world, float margin, float limit, bool* near = nullptr) {
    const Affine toWorld = picture.toWorld();
    const Size size = picture.contentSize();
    Rect box = toWorld.bounds({0, 0, size.width, size.height});
    box = {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    if (near) *near = box.contains(world);
    if (!box.contains(world)) return -1;
    const AlphaMask* mask = maskOf(picture);
    const Affine toContent = toWorld.inverse();
    if (opaqueInContent(picture, mask, toContent.apply(world))) return 0;
    if (margin == kTouchMargin) {
        for (size_t i = 0; i < kUsualRings.count && kUsualRings.offsets[i].distance <= limit; ++i) {
            const Offset& o = kUsualRings.offsets[i];
            if (opaqueInContent(picture, mask, toContent.apply({world.x + o.dx, world.y + o.dy}))) return o.distance;
        }
        return -1;
    }
    // Points around the finger two points apart; the nearest opaque one counts.
    float best = -1;
    for (float dy = -margin; dy <= margin; dy += kStep)
        for (float dx = -margin; dx <= margin; dx += kStep) {
            const float d = std::hypot(dx, dy);
            if (d > limit || (best >= 0 && d >= best)) continue;
            if (opaqueInContent(picture, mask, toContent.apply({world.x + dx, world.y + dy}))) best = d;
        }
    return best;
}

}  // namespace

void prepareTouches(const Picture& picture) { maskOf(picture); }

bool opaqueAt(const Picture& picture, Vec2 world) {
    return opaqueInContent(picture, maskOf(picture), picture.toNodeSpace(world));
}

float distanceToOpaque(const Picture& picture, Vec2 world, float margin) {
    return distanceWithin(picture, world, margin, margin);
}

bool drawnOver(const Node& a, const Node& b) {
    // The two chains from the root down, compared from the root: a frame's touch allocates nothing.
    std::array<const Node*, 64> upA, upB;
    const size_t na = pathUp(a, upA), nb = pathUp(b, upB);
    if (na == 0 || nb == 0) return false;
    auto pa = [&](size_t i) { return upA[na - 1 - i]; };
    auto pb = [&](size_t i) { return upB[nb - 1 - i]; };
    size_t i = 0;
    while (i < na && i < nb && pa(i) == pb(i)) ++i;
    if (i == na) return i < nb && pb(i)->zOrder() < 0;  // a holds b
    if (i == nb) return pa(i)->zOrder() >= 0;           // b holds a
    if (i == 0) return false;                           // not one tree
    const auto& siblings = pa(i - 1)->children();       // in drawing order
    for (const Node* s : siblings) {
        if (s == pb(i)) return true;
        if (s == pa(i)) return false;
    }
    return false;
}

int pickTouched(std::span<Picture* const> candidates, Vec2 world, float margin) {
    // A finger on a picture's own pixels is at distance 0, which no margin beats: the margins are
    // searched only when no picture is right under it, and only those of the pictures near it.
    constexpr size_t kMostNear = 64;
    std::array<uint32_t, kMostNear> near;
    size_t nearCount = 0;
    bool allNear = false;  // more near than the list holds: the margins' pass looks at every one
    int best = -1;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Picture* p = candidates[i];
        if (!p || !p->isShown()) continue;
        bool isNear = false;
        if (distanceWithin(*p, world, margin, 0, &isNear) == 0) {
            if (best < 0 || drawnOver(*p, *candidates[size_t(best)])) best = int(i);
        } else if (isNear) {
            if (nearCount < kMostNear) near[nearCount++] = uint32_t(i);
            else allNear = true;
        }
    }
    if (best >= 0) return best;
    float bestDistance = 0;
    auto consider = [&](size_t i) {
        const Picture* p = candidates[i];
        if (!p || !p->isShown()) return;
        // Only as near as the best so far can win, so the search stops there.
        const float d = distanceWithin(*p, world, margin, best < 0 ? margin : bestDistance);
        if (d < 0) return;
        const bool better = best < 0 || d < bestDistance || (d == bestDistance && drawnOver(*p, *candidates[size_t(best)]));
        if (better) {
            best = int(i);
            bestDistance = d;
        }
    };
    if (allNear) {
        for (size_t i = 0; i < candidates.size(); ++i) consider(i);
    } else {
        for (size_t k = 0; k < nearCount; ++k) consider(near[k]);
    }
    return best;
}

}  // namespace engine
