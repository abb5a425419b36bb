#pragma once
// Timed actions run on a node. An action is a description: what to move, scale, turn, fade,
// jump or show, for how long, or a sequence, a together or a forever of other actions. Running
// it on a node hands it to the stage's action store (ActionTracks.h), which records one track
// for each interval that runs now and advances the tracks every frame. When an interval ends it
// lands exactly on its target and hands the time left over to whatever follows it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/SmallPool.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

// A frame of a picture animation: an asset, by a name that lasts (a literal), and the region of
// it (pixels from the top left).
struct Frame {
    const char* path;
    Rect region;
};

class Action {
public:
    // The intervals first: each has a track of its own kind.
    enum class Kind : uint8_t { Move, Scale, Turn, Fade, Jump, Animate, Call, Delay, Sequence, Together, Forever };

    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    // Descriptions come from the small-block pool: a touch that starts a sequence costs no heap
    // block for it once such actions have run before.
    static void* operator new(std::size_t n) { return SmallPool::allocate(n); }
    static void operator delete(void* p, std::size_t n) noexcept { SmallPool::release(p, n); }

    // Total length in seconds; forever actions report a negative length.
    float duration() const { return _duration; }

private:
    friend class ActionTracks;
    friend struct ActionMaker;
    friend struct MoveTrack;
    friend struct ScaleTrack;
    friend struct TurnTrack;
    friend struct FadeTrack;
    friend struct JumpTrack;
    friend struct AnimateTrack;
    friend struct CallTrack;
    static constexpr uint32_t kNoTrack = ~uint32_t(0);

    explicit Action(Kind kind, float duration) : _kind(kind), _duration(duration) {}
    bool isInterval() const { return _kind < Kind::Sequence; }

    Kind _kind;
    bool _relative = false;  // moveBy and rotateBy
    bool _quiet = true;      // runs no callback, here or in a part
    bool _done = false;      // a part of a together that has ended
    uint8_t _writes = 0;     // what it changes on the node, a bit for each value
    float _duration;
    Vec2 _target;      // move: where to or by how much; jump: where to
    float _value = 0;  // scale; degrees; jump height; opacity; an animation's time a frame
    int _jumps = 0;
    std::span<const Frame> _frames;
    InlineFunction _fn;
    ActionPtr _first;            // a composite's first part
    ActionPtr _next;             // the part after this one in the composite that holds it
    Action* _current = nullptr;  // a sequence's running step
    uint32_t _track = kNoTrack;  // an interval's running track in the store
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
ActionPtr call(InlineFunction fn);
// Shows the frames one after the other on a picture, `perFrame` seconds each. The frames are a
// table that outlives the action (a constant of the scene's): starting an animation copies
// nothing, so it allocates nothing.
ActionPtr animate(std::span<const Frame> frames, float perFrame);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr forever(ActionPtr action);

namespace detail {
// A composite over the parts given, in order, without a vector between.
ActionPtr compose(Action::Kind kind, ActionPtr* parts, std::size_t count);
}  // namespace detail

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    ActionPtr parts[] = {std::move(first), ActionPtr(std::forward<A>(rest))...};
    return detail::compose(Action::Kind::Sequence, parts, 1 + sizeof...(A));
}

template <class... A>
ActionPtr together(ActionPtr first, A&&... rest) {
    ActionPtr parts[] = {std::move(first), ActionPtr(std::forward<A>(rest))...};
    return detail::compose(Action::Kind::Together, parts, 1 + sizeof...(A));
}

}  // namespace engine
