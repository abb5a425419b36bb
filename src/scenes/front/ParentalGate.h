#pragma once
// The grown-ups' gate of the desktop game, laid over the running scene before the game hands
// the player to something outside it (a web page, a store): holding its button for three
// seconds goes on; a tap outside its card or the back key goes back. While it shows, the scene
// under it is frozen (its actions, timers and listeners wait) and then goes on where it stopped;
// nothing of the game's own state is touched.
#include <functional>
#include <memory>

#include "app/host/LeaveGate.h"
#include "engine/input/Listener.h"
#include "scenes/kit/Overlay.h"

namespace engine {
class Picture;
}

class ParentalGate final : public kit::Overlay {
public:
    using Passed = std::function<void()>;
    static constexpr float kHoldSeconds = 3.0f;

    // Opens the gate over the running scene; `passed` runs once the button was held long
    // enough, after the gate has gone. Null when no scene runs or a gate shows already.
    static ParentalGate* open(Passed passed);
    // The gate over the running scene, or null.
    static ParentalGate* showing();
    // The gate as the desktop host asks for it.
    static LeaveGate& asLeaveGate();

    const char* typeName() const override { return "ParentalGate"; }
    bool init() override;
    // Seconds the button has been held so far; 0 when it is not held.
    float held() const { return _held; }

private:
    explicit ParentalGate(Passed passed) : _passed(std::move(passed)) {}
    bool began(const engine::Touch& touch);
    void moved(const engine::Touch& touch);
    void ended(const engine::Touch& touch);
    void update(float dt);
    void release();
    void showProgress();

    Passed _passed;
    engine::Picture* _card = nullptr;
    engine::Picture* _button = nullptr;
    engine::Picture* _fill = nullptr;
    float _fillWidth = 0;
    int _holdingTouch = -1;  // the touch on the button, -1 when none
    int _outsideTouch = -1;  // a touch that began outside the card, -1 when none
    float _held = 0;
};
