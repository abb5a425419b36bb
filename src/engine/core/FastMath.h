#pragma once
// Sine and cosine of an angle in degrees, fast enough to turn thousands of pictures a frame.
// Exact at every multiple of 90 degrees; elsewhere within 1e-6 of the library's values.
#include <climits>
#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

// std::nearbyint in the default rounding mode (ties to even) without the library call: below
// 2^22, adding and taking away 1.5 * 2^23 leaves the sum with no fraction bits. A zero may come
// out unsigned, which no caller can tell apart.
inline float roundToNearestEven(float v) {
    constexpr float kShift = 12582912.0f;
    if (std::fabs(v) < 4194304.0f) return (v + kShift) - kShift;
    return std::nearbyint(v);
}

inline void sinCosDegrees(float degrees, float& sine, float& cosine) {
    // Reduce to [-45, 45] degrees plus a quarter-turn count.
    float turns = degrees / 90.0f;
    float quarters;
    int q;
#if defined(__SSE__)
    // One conversion rounds to the nearest integer, ties to even, as roundToNearestEven() does;
    // it gives INT_MIN when the value is out of range, which is left to the slow way.
    q = _mm_cvtss_si32(_mm_set_ss(turns));
    if (q != INT_MIN) [[likely]] {
        quarters = float(q);
    } else {
        quarters = roundToNearestEven(turns);
        q = int(quarters);
    }
#else
    quarters = roundToNearestEven(turns);
    q = int(quarters);
#endif
    float rest = degrees - quarters * 90.0f;
    float x = rest * 0.017453292519943295f;
    float x2 = x * x;
    float s = x * (1.0f + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040))));
    float c = 1.0f + x2 * (-0.5f + x2 * (1.0f / 24 + x2 * (-1.0f / 720 + x2 * (1.0f / 40320))));
    switch (q & 3) {
        case 0:
            sine = s;
            cosine = c;
            break;
        case 1:
            sine = c;
            cosine = -s;
            break;
        case 2:
            sine = -s;
            cosine = -c;
            break;
        default:
            sine = -c;
            cosine = s;
            break;
    }
}

}  // namespace engine
