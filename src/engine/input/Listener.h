#pragma once
// Touch and key listeners attached to nodes. The dispatcher serves nodes in reverse drawing
// order (the node drawn in front first); hidden nodes keep their place, paused nodes are skipped.
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;  // design points
    Vec2 start;     // where this touch began
};

class InputEvent {
public:
    void stop() { _stopped = true; }
    bool stopped() const { return _stopped; }

private:
    bool _stopped = false;
};

enum class Key { Back = 6, Other = 0 };

using TouchesHandler = std::function<void(const std::vector<Touch>&, InputEvent&)>;

// Sees every touch that no claiming listener took.
struct TouchListener {
    TouchesHandler began, moved, ended, cancelled;
};

// Takes a single touch when `began` returns true; the rest of that touch then goes only here.
struct ClaimListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
};

using KeyHandler = std::function<void(Key, InputEvent&)>;

struct ListenerSet {
    std::vector<TouchListener> touch;
    std::vector<ClaimListener> claim;
    std::vector<KeyHandler> keyReleased;
    bool empty() const { return touch.empty() && claim.empty() && keyReleased.empty(); }
};

}  // namespace engine
