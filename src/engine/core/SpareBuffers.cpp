#include "engine/core/SpareBuffers.h"

#include <algorithm>

namespace engine {
namespace {
// A few kinds of emitters, a few of each at once: room for them from the start, so that giving
// a buffer back allocates nothing either.
constexpr std::size_t kRoom = 8;
}  // namespace

std::unique_ptr<float[]> SpareBuffers::take(std::size_t floats) {
    auto it = std::find_if(_kept.begin(), _kept.end(), [&](const Kept& k) { return k.floats == floats; });
    if (it == _kept.end()) return std::unique_ptr<float[]>(new float[floats]);
    std::unique_ptr<float[]> buffer = std::move(it->buffer);
    _kept.erase(it);
    return buffer;
}

void SpareBuffers::giveBack(std::unique_ptr<float[]> buffer, std::size_t floats) {
    if (!buffer) return;
    if (_kept.capacity() == 0) _kept.reserve(kRoom);
    _kept.push_back({std::move(buffer), floats});
}

void SpareBuffers::keepOne(std::size_t floats) {
    const bool waiting = std::any_of(_kept.begin(), _kept.end(), [&](const Kept& k) { return k.floats == floats; });
    if (!waiting) giveBack(std::unique_ptr<float[]>(new float[floats]), floats);
}

}  // namespace engine
