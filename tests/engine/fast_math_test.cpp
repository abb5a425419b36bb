#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FastMath.h"

using namespace engine;

namespace {

TEST(FastMath, RoundingMatchesTheLibraryIncludingTiesAndLargeValues) {
    const float cases[] = {0.0f,       -0.0f,      0.49999997f, 0.5f,      1.5f,       2.5f,      -0.5f,
                           -1.5f,      -2.5f,      3.7f,        -3.7f,     4194303.5f, 4194304.5f, 4194305.0f,
                           6291456.5f, 8388607.5f, 8388608.0f,  1e20f,     -1e20f,     123.456f,  -98765.43f};
    for (float v : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(roundToNearestEven(v), std::nearbyint(v));
    }
}

TEST(FastMath, SineAndCosineExactOnQuarterTurnsAndCloseElsewhere) {
    for (float deg = -1000; deg <= 1000; deg += 0.37f) {
        float s = 0, c = 0;
        sinCosDegrees(deg, s, c);
        double r = double(deg) * 3.14159265358979323846 / 180.0;
        ASSERT_NEAR(s, std::sin(r), 2e-6) << deg;
        ASSERT_NEAR(c, std::cos(r), 2e-6) << deg;
    }
    struct Case { float deg, s, c; };
    const Case quarters[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {-90, -1, 0}, {270, -1, 0}, {450, 1, 0}, {-180, 0, -1}};
    for (auto q : quarters) {
        float s = 0, c = 0;
        sinCosDegrees(q.deg, s, c);
        EXPECT_EQ(s, q.s) << q.deg;
        EXPECT_EQ(c, q.c) << q.deg;
    }
}

}  // namespace
