#pragma once
// A scheduled call of a node: once after a delay, at an interval, or every frame.
#include <functional>
#include <string>

#include "engine/core/SmallPool.h"

namespace engine {

// The room a node's list of timers has from its first timer on.
constexpr std::size_t kFirstTimers = 4;

struct Timer {
    std::function<void(float)> fn;
    std::string key;
    double interval = 0;
    double elapsed = 0;
    bool repeat = false;
    bool everyFrame = false;
    bool dead = false;

    // Timers come from the small-block pool, like actions: scheduling in a frame takes no heap block.
    static void* operator new(std::size_t n) { return SmallPool::allocate(n); }
    static void operator delete(void* p, std::size_t n) noexcept { SmallPool::release(p, n); }
};

}  // namespace engine
