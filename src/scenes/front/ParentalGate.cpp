/*
 * Lays a hold-to-confirm card over the running scene and runs a callback once one finger has
 * stayed on its button long enough. The touch handlers only note which finger holds the button or
 * let go of it, while update counts the time and finishes the hold. Overlay freezes the scene's
 * children on opening and wakes them on closing, so every way out of the gate goes through
 * close().
 */
#include "scenes/front/ParentalGate.h"

#include <algorithm>

#include "app/GameApp.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"

using namespace engine;

namespace {

// In front of everything a scene puts on screen, exit dialogs included.
constexpr int kGateZ = 100000;

// Where the card leaves room for the button and the bar, from its bottom left.
constexpr Vec2 kButtonOnCard{230, 138};
constexpr Vec2 kBarLeftOnCard{80, 64};

}  // namespace

ParentalGate* ParentalGate::showing() {
    if (!GameApp::stage()) return nullptr;
    Scene* scene = GameApp::stage()->runningScene();
    if (!scene) return nullptr;
    // A gate already marked as removed may still be among the children; skipping it lets a new one
    // open.
    for (Node* child : scene->children())
        if (auto* gate = dynamic_cast<ParentalGate*>(child); gate && !gate->isRemoved()) return gate;
    return nullptr;
}

ParentalGate* ParentalGate::open(Passed passed) {
    if (!GameApp::stage() || showing()) return nullptr;
    std::unique_ptr<ParentalGate> gate(new ParentalGate(std::move(passed)));
    gate->attachTo(GameApp::stage()->context());
    if (!gate->init()) return nullptr;
    // With no running scene the gate is built all the same, and Overlay::open then drops it and
    // returns null.
    return static_cast<ParentalGate*>(Overlay::open(std::move(gate), Covers::EveryChild, kGateZ));
}

namespace {

class GateForHost final : public LeaveGate {
public:
    bool showing() const override { return ParentalGate::showing() != nullptr; }
    bool open(std::function<void()> passed) override {
        if (!GameApp::stage() || !GameApp::stage()->runningScene()) return false;
        ParentalGate::open(std::move(passed));
        return true;
    }
};

}  // namespace

LeaveGate& ParentalGate::asLeaveGate() {
    static GateForHost gate;
    return gate;
}

bool ParentalGate::init() {
    if (!Layer::init()) return false;
    auto* shade = add(make<Picture>("gate/shade.png"));
    shade->setAnchor({0, 0});
    shade->setContentSize(kDesignSize);  // the whole screen, also while the picture is missing

    _card = add(make<Picture>("gate/card.png"));
    _card->setPosition(kDesignSize.width / 2, kDesignSize.height / 2);

    _fill = _card->add(make<Picture>("gate/fill.png"));
    _fill->setAnchor({0, 0.5f});
    _fill->setPosition(kBarLeftOnCard);
    // The full width is read here, before showProgress first cuts the picture's region down to the
    // share held.
    _fillWidth = _fill->contentSize().width;

    _button = _card->add(make<Picture>("gate/hold.png"));
    _button->setPosition(kButtonOnCard);
    showProgress();

    listeners().claim.push_back({[this](const Touch& t) { return began(t); }, [this](const Touch& t) { moved(t); },
                                 [this](const Touch& t) { ended(t); }, [this](const Touch&) { release(); }});
    listeners().keyReleased.push_back([this](Key key, InputEvent& event) {
        if (key != Key::Back) return;
        event.stop();
        close();
    });
    scheduleUpdate([this](float dt) { update(dt); });
    return true;
}

// Every touch is the gate's while it shows: nothing reaches the frozen scene.
bool ParentalGate::began(const Touch& touch) {
    if (_holdingTouch < 0 && _button->worldBoundingBox().contains(touch.location)) {
        _holdingTouch = touch.id;
        _held = 0;
        _button->setPicture("gate/hold_held.png");
    } else if (!_card->worldBoundingBox().contains(touch.location)) {
        // Remembered by id, so the gate closes only when the same finger both lands and lifts
        // outside the card.
        _outsideTouch = touch.id;
    }
    return true;
}

void ParentalGate::moved(const Touch& touch) {
    // Sliding off the button ends the hold, and sliding back does not resume it: only a new touch
    // in began starts a count.
    if (touch.id == _holdingTouch && !_button->worldBoundingBox().contains(touch.location)) release();
}

void ParentalGate::ended(const Touch& touch) {
    if (touch.id == _holdingTouch) release();
    if (touch.id != _outsideTouch) return;
    _outsideTouch = -1;
    if (!_card->worldBoundingBox().contains(touch.location)) close();
}

void ParentalGate::update(float dt) {
    if (_holdingTouch < 0) return;
    _held += dt;
    showProgress();
    if (_held < kHoldSeconds) return;
    // The callback is moved out first because close() takes this gate off the scene and may
    // destroy it. It then runs with the scene already awake, and no member is touched after
    // close().
    Passed passed = std::move(_passed);
    close();
    if (passed) passed();
}

// Letting go early starts the count again from nothing.
void ParentalGate::release() {
    _holdingTouch = -1;
    _held = 0;
    _button->setPicture("gate/hold.png");
    showProgress();
}

void ParentalGate::showProgress() {
    // Half the hold, 1.5 s of 3, shows half the bar; the clamp keeps a last frame that overshoots
    // at full width.
    float width = _fillWidth * std::clamp(_held / kHoldSeconds, 0.0f, 1.0f);
    _fill->setVisible(width > 0);
    if (_fill->hasImage() && width > 0) _fill->setRegion({0, 0, width, _fill->region().height});
}
