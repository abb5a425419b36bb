// Trim polygons: every texel that shows, with all that linear filtering reads of it, lies inside;
// the polygon is convex, inside the picture, and drawn only where it saves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/TrimPolygon.h"

namespace {

using engine::TrimPolygon;
using engine::Vec2;
using Shape = TrimPolygon::Shape;

struct Case {
    const char* name;
    int w, h;
    std::function<uint8_t(int, int)> alpha;  // x from the left, y from the top row
    Shape shape;
};

std::vector<uint8_t> pixels(const Case& c, size_t pitch) {
    std::vector<uint8_t> px(pitch * size_t(c.h), 77);  // the bytes past each row's end are not the picture's
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            uint8_t* p = &px[size_t(y) * pitch + size_t(x) * 4];
            p[0] = 200, p[1] = 100, p[2] = 50, p[3] = c.alpha(x, y);
        }
    return px;
}

uint8_t round(int x, int y, int w, int h) {
    const float dx = (float(x) + 0.5f) / float(w) * 2 - 1, dy = (float(y) + 0.5f) / float(h) * 2 - 1;
    return uint8_t(std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * 255);
}

const Case kCases[] = {
    {"blank", 40, 30, [](int, int) { return uint8_t(0); }, Shape::Blank},
    {"opaque", 40, 30, [](int, int) { return uint8_t(255); }, Shape::Whole},
    {"one texel", 1, 1, [](int, int) { return uint8_t(9); }, Shape::Whole},
    // The peers' sprite: its corners are too small to pay for the extra triangles.
    {"soft round of 32", 32, 32, [](int x, int y) { return round(x, y, 32, 32); }, Shape::Whole},
    {"soft round of 201 x 157", 201, 157, [](int x, int y) { return round(x, y, 201, 157); }, Shape::Polygon},
    {"diamond", 151, 97,
     [](int x, int y) { return uint8_t(std::abs(2 * x - 150) * 97 + std::abs(2 * y - 96) * 151 <= 151 * 97 ? 255 : 0); },
     Shape::Polygon},
    // A lone texel far from the rest: the diagonal cuts must give way to it.
    {"blob and a lone texel", 120, 120,
     [](int x, int y) { return uint8_t((x == 100 && y == 13) || std::hypot(x - 50, y - 70) < 20 ? 1 : 0); }, Shape::Polygon},
    {"thin diagonal", 133, 129, [](int x, int y) { return uint8_t(std::abs(x - y) <= 1 ? 255 : 0); }, Shape::Polygon},
    {"round cut by the right and top edges", 90, 70,
     [](int x, int y) { return uint8_t(std::hypot(x - 80, y - 5) < 40 ? 128 : 0); }, Shape::Polygon},
};

// > 0 counter-clockwise in y-down terms as the corners go; the sign must not change.
float cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

class TrimPolygonTest : public ::testing::TestWithParam<Case> {};

TEST_P(TrimPolygonTest, HoldsAllThatFilteringReadsOfEveryShownTexel) {
    const Case& c = GetParam();
    const size_t pitch = size_t(c.w) * 4 + 12;
    const std::vector<uint8_t> px = pixels(c, pitch);
    const TrimPolygon trim = engine::trimPolygon(px.data(), c.w, c.h, pitch);
    ASSERT_EQ(int(trim.shape), int(c.shape));
    if (trim.shape != Shape::Polygon) return;
    ASSERT_GE(trim.count, 3);
    ASSERT_LE(trim.count, TrimPolygon::kMostCorners);
    // In texels, inside the picture and convex, one way round.
    std::vector<Vec2> p;
    for (int i = 0; i < trim.count; ++i) {
        p.push_back({trim.corners[i].x * float(c.w), trim.corners[i].y * float(c.h)});
        EXPECT_TRUE(p.back().x >= 0 && p.back().x <= float(c.w) && p.back().y >= 0 && p.back().y <= float(c.h))
            << "corner " << i << " at " << p.back().x << "," << p.back().y;
    }
    const size_t n = p.size();
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float turn = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        EXPECT_NE(turn, 0) << "corner " << (i + 1) % n << " is on a straight edge";
        if (sign == 0) sign = turn;
        EXPECT_GT(turn * sign, 0) << "not convex at corner " << (i + 1) % n;
    }
    // Linear filtering reads a texel for samples up to half a texel beyond its square; the
    // samples of a drawn picture lie inside it.
    auto inside = [&](Vec2 q) {
        for (size_t i = 0; i < n; ++i)
            if (cross(p[i], p[(i + 1) % n], q) * sign < -1e-3f) return false;
        return true;
    };
    int outside = 0;
    float area = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (c.alpha(x, y) == 0) continue;
            const float x0 = std::max(float(x) - 0.5f, 0.0f), x1 = std::min(float(x) + 1.5f, float(c.w));
            const float y0 = std::max(float(y) - 0.5f, 0.0f), y1 = std::min(float(y) + 1.5f, float(c.h));
            for (Vec2 q : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}})
                if (!inside(q) && outside++ < 5) ADD_FAILURE() << "texel " << x << "," << y << " reaches " << q.x << "," << q.y;
        }
    for (size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    // It leaves something out, or it would not be worth its triangles.
    EXPECT_LT(std::abs(area) / 2, 0.9f * float(c.w * c.h));
}

INSTANTIATE_TEST_SUITE_P(Pictures, TrimPolygonTest, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& i) {
    std::string name = i.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
