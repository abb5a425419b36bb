#include "engine/render/TrimPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// How far beyond a texel's square the polygon reaches, in texels. Linear filtering reads a
// texel for samples up to half a texel beyond its square; the other half is room for the
// rounding of the coordinates interpolated at each pixel.
constexpr float kGrowth = 1.0f;
// A block of 4 x 4 pixels that an outline crosses is shaded whole: on average half a block's
// pixels more than the area, for every block, and a line crosses about 0.32 blocks a pixel of its
// length at a random angle. An inner edge is shaded from both sides: a whole block more.
constexpr float kOutlineCost = 0.32f * 16 / 2, kInnerEdgeCost = 0.32f * 16;
// A triangle's setup, binning and vertices, in pixels' worth of shading: on llvmpipe, the peers'
// 32 x 32 sprite drawn as an octagon of six triangles took 37 % more instructions than as its
// quad, which with the blocks its edges cross gives about 85 pixels a triangle.
constexpr float kTriangleCost = 85;
// A polygon is drawn only when the estimate says it costs at most this much of the whole quad:
// room for the estimate's error.
constexpr float kPays = 0.95f;
struct HalfPlane {
    float nx, ny, limit;  // nx * x + ny * y <= limit
};

// Cuts the convex polygon `p` (n corners) by `h`; the result back in `p`, its count returned.
int clip(Vec2* p, int n, const HalfPlane& h) {
    Vec2 out[TrimPolygon::kMostCorners + 1];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        const float da = h.nx * a.x + h.ny * a.y - h.limit, db = h.nx * b.x + h.ny * b.y - h.limit;
        if (da <= 0) out[m++] = a;
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out[m++] = a + (b - a) * (da / (da - db));
    }
    // A cut through a corner gives that corner twice.
    int k = 0;
    for (int i = 0; i < m; ++i)
        if (k == 0 || !(out[i] == out[k - 1])) out[k++] = out[i];
    if (k > 1 && out[0] == out[k - 1]) --k;
    std::copy_n(out, k, p);
    return k;
}

float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// The sum of the fan's inner edges from corner `from`.
float innerEdges(const Vec2* p, int n, int from) {
    float sum = 0;
    for (int i = 2; i < n - 1; ++i) sum += distance(p[from], p[(from + i) % n]);
    return sum;
}

}  // namespace

float fillCost(const Vec2* p, int n) {
    float area = 0, outline = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
        outline += distance(a, b);
    }
    return std::abs(area) / 2 + kOutlineCost * outline + kInnerEdgeCost * innerEdges(p, n, 0) + kTriangleCost * float(n - 2);
}

TrimPolygon trimPolygon(const uint8_t* rgba, int width, int height, size_t pitch) {
    TrimPolygon trim;
    if (width <= 0 || height <= 0) return trim;
    // How far the shown texels' grown squares reach in eight directions: along x and y, and
    // along both diagonals (x + y and x - y). Each row's shown texels lie between its first and
    // its last, and a box reaches farthest at a corner.
    constexpr float kBig = std::numeric_limits<float>::max();
    float minX = kBig, maxX = -kBig, minY = kBig, maxY = -kBig;
    float minSum = kBig, maxSum = -kBig, minDiff = kBig, maxDiff = -kBig;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + size_t(y) * pitch;
        int first = 0;
        while (first < width && row[size_t(first) * 4 + 3] == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[size_t(last) * 4 + 3] == 0) --last;
        const float left = float(first) - kGrowth, right = float(last + 1) + kGrowth;
        const float top = float(y) - kGrowth, bottom = float(y + 1) + kGrowth;
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, top);
        maxY = std::max(maxY, bottom);
        minSum = std::min(minSum, left + top);
        maxSum = std::max(maxSum, right + bottom);
        minDiff = std::min(minDiff, left - bottom);
        maxDiff = std::max(maxDiff, right - top);
    }
    if (minX == kBig) {
        trim.shape = TrimPolygon::Shape::Blank;
        return trim;
    }
    const float w = float(width), h = float(height);
    minX = std::max(minX, 0.0f), maxX = std::min(maxX, w);
    minY = std::max(minY, 0.0f), maxY = std::min(maxY, h);
    const HalfPlane cuts[4] = {{1, 1, maxSum}, {-1, -1, -minSum}, {1, -1, maxDiff}, {-1, 1, -minDiff}};
    // Each diagonal cut saves a corner and costs a triangle: the bounding box with the cheapest
    // set of them, against the whole quad.
    const Vec2 whole[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    float cheapest = kPays * fillCost(whole, 4);
    Vec2 best[TrimPolygon::kMostCorners];
    int bestCount = 0;
    for (int set = 0; set < 16; ++set) {
        Vec2 p[TrimPolygon::kMostCorners + 1] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
        int n = 4;
        for (int c = 0; c < 4; ++c)
            if (set & (1 << c)) n = clip(p, n, cuts[c]);
        if (n < 3) continue;
        // The fan from the corner whose inner edges are shortest crosses the fewest blocks twice.
        int from = 0;
        for (int i = 1; i < n; ++i)
            if (innerEdges(p, n, i) < innerEdges(p, n, from)) from = i;
        std::rotate(p, p + from, p + n);
        if (const float cost = fillCost(p, n); cost < cheapest) {
            cheapest = cost;
            bestCount = n;
            std::copy_n(p, n, best);
        }
    }
    if (bestCount == 0) return trim;
    trim.shape = TrimPolygon::Shape::Polygon;
    trim.count = bestCount;
    for (int i = 0; i < bestCount; ++i) trim.corners[i] = {best[i].x / w, best[i].y / h};
    return trim;
}

}  // namespace engine
