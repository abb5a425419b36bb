#pragma once
// Timed actions run on a node. Each frame an action advances by the frame's duration; when it
// ends it lands exactly on its target and hands the time left over to whatever follows it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/SmallPool.h"

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // (Re)starts the action on its target, reading the start values it needs.
    virtual void start(Node& target) = 0;
    // Advances by dt seconds. Returns the time left over once the action has ended,
    // or a negative value while it still runs.
    virtual float step(Node& target, float dt) = 0;
    // Total length in seconds; forever actions report a negative length.
    virtual float duration() const = 0;

    // Actions come from the small-block pool: a touch that starts a sequence costs no heap block
    // for the actions once such actions have run before.
    static void* operator new(std::size_t n) { return SmallPool::allocate(n); }
    static void operator delete(void* p, std::size_t n) noexcept { SmallPool::release(p, n); }

    void kill() { _killed = true; }
    bool killed() const { return _killed; }
    // Which of the common kinds this is (forever, sequence, the intervals that move and turn), so
    // a node can step them without a virtual call; 0 for the rest, which go through step().
    uint8_t kind() const { return _kind; }

protected:
    uint8_t _kind = 0;

private:
    bool _killed = false;
};

using ActionPtr = std::unique_ptr<Action>;

// A frame of a picture animation: an asset and the region of it (pixels from the top left).
struct Frame {
    std::string path;
    Rect region;
};

ActionPtr moveTo(float duration, Vec2 target);
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr scaleTo(float duration, float scale);
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
// `jumps` hops of `height` on the way to `target`; 0 jumps moves straight at an even pace.
ActionPtr jumpTo(float duration, Vec2 target, float height, int jumps);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr fadeTo(float duration, uint8_t opacity);
ActionPtr delay(float duration);
ActionPtr call(std::function<void()> fn);
// Shows the frames one after the other on a picture, `perFrame` seconds each.
ActionPtr animate(std::vector<Frame> frames, float perFrame);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr forever(ActionPtr action);

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.reserve(1 + sizeof...(A));
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}

template <class... A>
ActionPtr together(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.reserve(1 + sizeof...(A));
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return together(std::move(v));
}

}  // namespace engine
