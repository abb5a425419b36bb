#pragma once
// What a finger touches among pictures: the one drawn on top whose opaque pixels are under the
// finger. Where none is, the nearest opaque pixel within a small margin decides, so that small
// things are easy to hit; a neighbour's own pixels under the finger always win over a margin.
#include <span>

#include "engine/core/Geometry.h"

namespace engine {

class Node;
class Picture;

// Forgiveness around pictures, in design points: a finger this far from a picture's opaque
// pixels still touches it when nothing is right under it.
inline constexpr float kTouchMargin = 12;

// Reads what a touch needs of the picture's file now (a scene calls it as it builds, so that
// the first touch does not read files).
void prepareTouches(const Picture& picture);
// True when the picture, as drawn now, has an opaque pixel at `world` (a picture whose file
// cannot be read counts its whole box).
bool opaqueAt(const Picture& picture, Vec2 world);
// The distance from `world` to the picture's nearest opaque pixel, or a negative value when
// there is none within `margin` (0 when the finger is on one).
float distanceToOpaque(const Picture& picture, Vec2 world, float margin);
// True when `a` is drawn after (over) `b`; both in one tree.
bool drawnOver(const Node& a, const Node& b);
// Among the visible candidates (nulls and hidden ones are skipped), the index of the one the
// finger at `world` touches, or -1.
int pickTouched(std::span<Picture* const> candidates, Vec2 world, float margin = kTouchMargin);

}  // namespace engine
