/*
 * Holds the fast rounding, sine and cosine against the C++ library. Rounding must give equal
 * values; sine and cosine may be 2e-6 off, except at quarter turns, where they must be exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FastMath.h"

using namespace engine;

namespace {

TEST(FastMath, RoundingMatchesTheLibraryIncludingTiesAndLargeValues) {
    // 0.49999997 is the float just below 0.5: adding 0.5 and cutting would give 1. Between 2^22 =
    // 4194304 and 2^23 = 8388608 floats still have halves; from there on each is whole.
    const float cases[] = {0.0f,       -0.0f,      0.49999997f, 0.5f,  1.5f,       2.5f,       -0.5f,
                           -1.5f,      -2.5f,      3.7f,        -3.7f, 4194303.5f, 4194304.5f, 4194305.0f,
                           6291456.5f, 8388607.5f, 8388608.0f,  1e20f, -1e20f,     123.456f,   -98765.43f};
    for (float v : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(roundToNearestEven(v), std::nearbyint(v));
    }
}

TEST(FastMath, SineAndCosineExactOnQuarterTurnsAndCloseElsewhere) {
    for (float deg = -1000; deg <= 1000; deg += 0.37f) {
        float s = 0, c = 0;
        sinCosDegrees(deg, s, c);
        // Worked out in double, so the difference is the float code's own error.
        double r = double(deg) * 3.14159265358979323846 / 180.0;
        ASSERT_NEAR(s, std::sin(r), 2e-6) << deg;
        ASSERT_NEAR(c, std::cos(r), 2e-6) << deg;
    }
    struct Case {
        float deg, s, c;
    };
    const Case quarters[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {-90, -1, 0}, {270, -1, 0}, {450, 1, 0}, {-180, 0, -1}};
    for (auto q : quarters) {
        float s = 0, c = 0;
        sinCosDegrees(q.deg, s, c);
        EXPECT_EQ(s, q.s) << q.deg;
        EXPECT_EQ(c, q.c) << q.deg;
    }
}

TEST(FastMath, QuarterTurnTiesGoToTheEvenQuarter) {
    // The quarter-turn count comes from a float-to-int conversion; on ties (odd multiples of 45
    // degrees) it must pick the even quarter, as std::nearbyint does, for the same bits.
    const float cases[] = {45, -45, 135, -135, 225, -225, 315, -315, 405, 3645, -3645};
    for (float deg : cases) {
        SCOPED_TRACE(deg);
        float s = 0, c = 0;
        sinCosDegrees(deg, s, c);
        // For 135 degrees, 1.5 goes to 2 and leaves -45; for 3645, 40.5 goes to 40 and leaves 45.
        float quarters = std::nearbyint(deg / 90.0f);
        float rest = deg - quarters * 90.0f;
        float rs = 0, rc = 0;
        sinCosDegrees(rest, rs, rc);  // within one quarter of zero: no turn to count
        // The mask also brings negative counts into 0 to 3: -135 degrees gives -2, which becomes
        // 2.
        int q = int(quarters) & 3;
        const float expectS[] = {rs, rc, -rs, -rc}, expectC[] = {rc, -rs, -rc, rs};
        EXPECT_EQ(s, expectS[q]);
        EXPECT_EQ(c, expectC[q]);
    }
}

}  // namespace
