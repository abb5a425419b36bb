/*
 * Builds actions as trees; nothing is run here. The public functions go through `ActionMaker`,
 * which gives a single action its kind, duration and target values. `sequence`, `together` and
 * `forever` take over finished parts and work out from them the total length, the set of node
 * values written and whether the whole is quiet.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void ActionDeleter::operator()(Action* a) const noexcept { delete a; }

Action::~Action() = default;

struct ActionMaker {
    static ActionPtr interval(Action::Kind kind, float duration) {
        // A negative duration becomes 0.
        ActionPtr a(new Action(kind, std::max(0.0f, duration)));
        a->_writes = writes(kind);
        return a;
    }
    // One bit for each value of the node an interval changes.
    static uint8_t writes(Action::Kind kind) {
        // Move and jump share a bit because both change the position. Kinds that change no value
        // of the node, such as a delay, give 0.
        switch (kind) {
            case Action::Kind::Move:
            case Action::Kind::Jump: return 1;
            case Action::Kind::Scale: return 2;
            case Action::Kind::Turn: return 4;
            case Action::Kind::Fade: return 8;
            case Action::Kind::Animate: return 16;
            default: return 0;
        }
    }
    static ActionPtr move(float d, Vec2 target, bool relative) {
        ActionPtr a = interval(Action::Kind::Move, d);
        a->_target = target;
        a->_relative = relative;
        return a;
    }
    static ActionPtr turn(float d, float degrees, bool relative) {
        ActionPtr a = interval(Action::Kind::Turn, d);
        // `_value` depends on the kind: degrees here, the opacity for a fade, the height for a
        // jump, the factor for a scale.
        a->_value = degrees;
        a->_relative = relative;
        return a;
    }
    static ActionPtr fade(float d, uint8_t opacity) {
        ActionPtr a = interval(Action::Kind::Fade, d);
        a->_value = opacity;
        return a;
    }
    // The parts must not be null. They are moved out of the array, so the caller's pointers are
    // empty afterwards and the new action owns the parts.
    static ActionPtr compose(Action::Kind kind, ActionPtr* parts, std::size_t count) {
        // A sequence lasts as long as its steps together, a together as its longest part.
        float duration = 0;
        bool quiet = true;
        uint8_t writes = 0;
        for (std::size_t i = 0; i < count; ++i) {
            float d = parts[i]->duration();
            // Steps of 1, 0.4 and 0.4 s last 1.8 s as a sequence and 1 s together. A forever among
            // them has duration -1 and counts as 0.
            duration = kind == Action::Kind::Sequence ? duration + std::max(0.0f, d) : std::max(duration, d);
            quiet = quiet && parts[i]->_quiet;
            // A move (1) joined with a fade (8) writes 9.
            writes |= parts[i]->_writes;
        }
        // The -1 marks an action without an end, whatever its part lasts.
        ActionPtr a(new Action(kind, kind == Action::Kind::Forever ? -1.0f : duration));
        a->_quiet = quiet;
        a->_writes = writes;
        // Going backwards puts each part in front of the list, so A, B, C end up linked in that
        // order with A first.
        for (std::size_t i = count; i-- > 0;) {
            parts[i]->_next = std::move(a->_first);
            a->_first = std::move(parts[i]);
        }
        return a;
    }
    static ActionPtr call(InlineFunction fn) {
        ActionPtr a = interval(Action::Kind::Call, 0);
        a->_fn = std::move(fn);
        // One call anywhere inside makes every action composed around it not quiet, too.
        a->_quiet = false;
        return a;
    }
    static ActionPtr animate(std::span<const Frame> frames, float perFrame) {
        // Four frames of 0.1 s last 0.4 s; an empty span lasts 0.
        ActionPtr a = interval(Action::Kind::Animate, perFrame * float(frames.size()));
        a->_frames = frames;
        return a;
    }
    static ActionPtr jump(float d, Vec2 target, float height, int jumps) {
        ActionPtr a = interval(Action::Kind::Jump, d);
        a->_target = target;
        a->_value = height;
        a->_jumps = jumps;
        return a;
    }
    static ActionPtr scale(float d, float s) {
        ActionPtr a = interval(Action::Kind::Scale, d);
        a->_value = s;
        return a;
    }
};

ActionPtr moveTo(float d, Vec2 t) { return ActionMaker::move(d, t, false); }
ActionPtr moveBy(float d, Vec2 v) { return ActionMaker::move(d, v, true); }
ActionPtr scaleTo(float d, float s) { return ActionMaker::scale(d, s); }
ActionPtr rotateTo(float d, float deg) { return ActionMaker::turn(d, deg, false); }
ActionPtr rotateBy(float d, float deg) { return ActionMaker::turn(d, deg, true); }
ActionPtr jumpTo(float d, Vec2 t, float h, int j) { return ActionMaker::jump(d, t, h, j); }
ActionPtr fadeIn(float d) { return ActionMaker::fade(d, 255); }
ActionPtr fadeOut(float d) { return ActionMaker::fade(d, 0); }
ActionPtr fadeTo(float d, uint8_t o) { return ActionMaker::fade(d, o); }
ActionPtr delay(float d) { return ActionMaker::interval(Action::Kind::Delay, d); }
ActionPtr call(InlineFunction fn) { return ActionMaker::call(std::move(fn)); }
ActionPtr animate(std::span<const Frame> frames, float perFrame) { return ActionMaker::animate(frames, perFrame); }
// The vector is this function's own, so `compose` may empty its elements in place.
ActionPtr sequence(std::vector<ActionPtr> steps) { return detail::compose(Action::Kind::Sequence, steps.data(), steps.size()); }
ActionPtr together(std::vector<ActionPtr> parts) { return detail::compose(Action::Kind::Together, parts.data(), parts.size()); }
// The parameter serves as an array of one part.
ActionPtr forever(ActionPtr a) { return detail::compose(Action::Kind::Forever, &a, 1); }

ActionPtr detail::compose(Action::Kind kind, ActionPtr* parts, std::size_t count) {
    return ActionMaker::compose(kind, parts, count);
}

}  // namespace engine
