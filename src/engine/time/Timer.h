#pragma once
// A scheduled call of a node: once after a delay, at an interval, or every frame.
#include <functional>
#include <string>

namespace engine {

struct Timer {
    std::function<void(float)> fn;
    std::string key;
    double interval = 0;
    double elapsed = 0;
    bool repeat = false;
    bool everyFrame = false;
    bool dead = false;
};

}  // namespace engine
