#pragma once
// The part of a picture that can change a pixel: a convex polygon of at most eight corners
// around every texel whose alpha is above 0, grown so that every linearly filtered sample that
// reads such a texel lies inside it. A sample outside is fully transparent, and a fully
// transparent source leaves the target as it was under both blend modes, so drawing the
// polygon instead of the whole picture gives the same pixels and fills fewer of them.
//
// Every extra triangle costs its setup, and a GPU (llvmpipe too) shades a block of pixels that
// an edge between two triangles crosses once for each of them: a polygon pays only where it
// leaves out much more than its extra edges cross. Where it does not, the picture stays whole.
#include <cstddef>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

struct TrimPolygon {
    static constexpr int kMostCorners = 8;
    enum class Shape : uint8_t {
        Whole,    // draw the whole picture: trimming would save too little
        Polygon,  // draw corners[0..count) as a fan from corners[0]
        Blank,    // no texel shows: nothing to draw
    };
    Shape shape = Shape::Whole;
    int count = 0;
    // Fractions of the picture: x from its left edge, y from its top row; in order round the
    // polygon, starting at the corner whose fan has the shortest inner edges.
    Vec2 corners[kMostCorners];
};

// From `width` x `height` RGBA pixels, `pitch` bytes a row (alpha the fourth byte).
TrimPolygon trimPolygon(const uint8_t* rgba, int width, int height, size_t pitch);

// What drawing a convex polygon costs, in pixels' worth of shading: its area, the blocks its
// outline and its fan's inner edges cross, and each triangle's setup. `corners` in pixels.
float fillCost(const Vec2* corners, int count);

}  // namespace engine
