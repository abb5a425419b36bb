#pragma once
// The running intervals, one plain struct per kind: what it reads from the node as it starts
// (begin), what a frame changes on the node at a time t from 0 to 1 (apply), and where it lands
// when it ends (land). The action store keeps each kind in an array of its own and steps each
// array in one loop.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

struct Track {
    Node* node;
    double elapsed = 0;
    double length;         // the interval's duration, kept in double for the per-frame arithmetic
    Action* interval;      // which knows where in its array this track is
    uint32_t run;          // the store's run this track belongs to
    uint32_t born;         // the store's frame count when it was recorded
    bool ended = false;    // this frame's loop found it at its end
    bool repeats = false;  // the whole of a forever that runs no callback: the loop starts it again
};

struct MoveTrack : Track {
    Vec2 from, delta, to;
    void begin(const Action& a) {
        from = node->position();
        delta = a._relative ? a._target : a._target - from;
        to = a._relative ? from + a._target : a._target;
    }
    void apply(float t) const { node->setPosition(from + delta * t); }
    void land() const { node->setPosition(to); }
};

struct ScaleTrack : Track {
    float fromX, fromY, deltaX, deltaY, to;
    void begin(const Action& a) {
        fromX = node->scaleX();
        fromY = node->scaleY();
        to = a._value;
        deltaX = to - fromX;
        deltaY = to - fromY;
    }
    void apply(float t) const {
        node->setScaleX(fromX + deltaX * t);
        node->setScaleY(fromY + deltaY * t);
    }
    void land() const {
        node->setScaleX(to);
        node->setScaleY(to);
    }
};

struct TurnTrack : Track {
    float from, by;
    void begin(const Action& a) {
        if (a._relative) {
            from = node->rotation();
            by = a._value;
            return;
        }
        // The short way round, from the current angle reduced to one turn.
        from = std::fmod(node->rotation(), 360.0f);
        by = a._value - from;
        if (by > 180) by -= 360;
        if (by < -180) by += 360;
    }
    void apply(float t) const { node->setRotation(from + by * t); }
    void land() const { node->setRotation(from + by); }
};

struct FadeTrack : Track {
    float from, by;
    void begin(const Action& a) {
        from = float(node->opacity());
        by = a._value - from;
    }
    void apply(float t) const { node->setOpacity(uint8_t(std::lround(from + by * t))); }
    void land() const { apply(1.0f); }
};

struct JumpTrack : Track {
    Vec2 from, to;
    float height;
    int jumps;
    void begin(const Action& a) {
        from = node->position();
        to = a._target;
        height = a._value;
        jumps = a._jumps;
    }
    void apply(float t) const {
        float frac = std::fmod(t * float(jumps), 1.0f);
        float lift = height * 4 * frac * (1 - frac);
        Vec2 d = to - from;
        node->setPosition(from.x + d.x * t, from.y + d.y * t + lift);
    }
    void land() const { node->setPosition(to); }
};

struct AnimateTrack : Track {
    int shown;  // the frame on the picture now
    void begin(const Action&) { shown = -1; }
    void apply(float t) {
        const auto& frames = interval->_frames;
        if (frames.empty()) return;
        int i = std::min(int(t * float(frames.size())), int(frames.size()) - 1);
        if (i == shown) return;
        shown = i;
        if (auto* p = dynamic_cast<Picture*>(node)) p->setFrame(frames[size_t(i)].path, frames[size_t(i)].region);
    }
    void land() { apply(1.0f); }
};

struct CallTrack : Track {
    void begin(const Action&) {}
    void apply(float) const {}
    void land() const {
        if (interval->_fn) interval->_fn();
    }
};

struct DelayTrack : Track {
    void begin(const Action&) {}
    void apply(float) const {}
    void land() const {}
};

}  // namespace engine
