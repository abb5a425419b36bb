/*
 * Fed values are returned before the generator steps, so they leave _state alone, and reseeding
 * keeps them queued.
 */
#include "engine/core/Random.h"

namespace engine {

// PCG32 (O'Neill): small, fast and statistically sound.
void Random::seed_(uint64_t s) {
    _state = 0;
    _inc = (s << 1u) | 1u;
    next();
    _state += s ^ 0x853c49e6748fea9bULL;
    next();
}

uint32_t Random::next() {
    if (!_fed.empty()) {
        uint32_t v = _fed.front();
        _fed.pop_front();
        return v;
    }
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = uint32_t(old >> 59u);
    // The mask turns a shift of 32, undefined for 32 bits, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

}  // namespace engine
