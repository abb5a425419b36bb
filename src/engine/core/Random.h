#pragma once
// The uniform 32-bit random source. Seeded for play; tests may feed it a fixed list of values,
// which it hands out first, in order, before falling back to the seeded sequence.
#include <cstdint>
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    void feed(const std::vector<uint32_t>& values) { _fed.insert(_fed.end(), values.begin(), values.end()); }
    size_t fedLeft() const { return _fed.size(); }
    uint32_t next();
    // Uniform in [-1, 1].
    float symmetric() { return float(next()) / 2147483647.5f - 1.0f; }

private:
    void seed_(uint64_t s);
    uint64_t _state = 0, _inc = 0;
    std::deque<uint32_t> _fed;
};

}  // namespace engine
