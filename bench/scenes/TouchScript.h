#pragma once
// What a child does in each scene of the benchmark: taps, drags and the back key at game times,
// fed to the stage frame by frame, so that the frames in which a touch starts something can be measured
// apart from the rest.
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/stage/Stage.h"

namespace bench {

enum class Gesture {
    Tap,        // touch begins at `from` and ends there the next frame
    Drag,       // touch begins at `from`, moves to `to` over `seconds`, ends there
    GiveWish,   // in a shop: drag the wished item into the stroller, once the shop is ready
    GiveOther,  // in a shop: drag another item than the wished one into the stroller, once ready
    BackKey,    // the back key is released
};

struct TouchStep {
    double at;  // seconds of game time since the scene started
    Gesture gesture;
    engine::Vec2 from{}, to{};
    double seconds = 0;
};

// The touches of a scene of the benchmark (by its name there), or an empty list.
std::span<const TouchStep> touchesOf(const char* scene);

// Plays a scene's touches on a stage: call beforeFrame(i) before frame i (counted from the
// scene's start); it queues the frame's touch events and says whether there were any.
class TouchPlayer {
public:
    TouchPlayer(engine::Stage& stage, std::span<const TouchStep> steps) : _stage(stage), _steps(steps) {
        _events.reserve(256);  // the player's own bookkeeping stays out of the frames' count
    }
    bool beforeFrame(int frame);

private:
    struct Event {
        int frame;
        int kind;  // 0 began, 1 moved, 2 ended, 3 the back key
        engine::Vec2 at;
    };
    // Queues the events of a step that starts at `frame`; false when it must wait (a shop not ready).
    bool start(const TouchStep& s, int frame);
    void queueDrag(engine::Vec2 from, engine::Vec2 to, double seconds, int frame);

    engine::Stage& _stage;
    std::span<const TouchStep> _steps;
    size_t _next = 0;
    int _touchId = 1;
    std::vector<Event> _events;
};

}  // namespace bench
