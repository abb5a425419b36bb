/*
 * Sends touches and the back key into a stage and checks which listeners hear them, in what order,
 * and when a touch is claimed, cancelled or ignored. The Input tests hang named nodes in a scene
 * that write what they hear into one shared list, so a single comparison shows both who was
 * reached and in which order. Input goes in through the stage, and a frame is run before its
 * effect is checked. The later tests use stages of their own for timing from a touch, input taken
 * away mid-touch, and a scene that runs on under a fade.
 */
#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/core/Context.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TouchArea.h"
#include "test_support.h"

using namespace engine;

namespace {

struct Input : ::testing::Test {
    test::StageFixture f;
    std::vector<std::string> heard;

    // With stops set, the node halts the begin and the key but lets the touch's end go on. Moves
    // and cancels leave no entry in the list.
    Node* listener(Node* parent, const std::string& name, int z, bool stops = false) {
        Node* n = parent->addChild(std::make_unique<Node>(), z);
        TouchListener l;
        l.began = [this, name, stops](const std::vector<Touch>&, InputEvent& e) {
            heard.push_back(name);
            if (stops) e.stop();
        };
        l.ended = [this, name](const std::vector<Touch>&, InputEvent&) { heard.push_back(name + ".end"); };
        n->listeners().touch.push_back(l);
        n->listeners().keyReleased.push_back([this, name, stops](Key, InputEvent& e) {
            heard.push_back(name + ".key");
            if (stops) e.stop();
        });
        return n;
    }
    void tap(Vec2 p) {
        f.stage.touchBegan(1, p);
        f.frames(1);
        f.stage.touchEnded(1, p);
        f.frames(1);
    }
};

// The children at 5 and 2 hear before their parent and the one at -1 after it, which gives front,
// middle, layer, back. The end follows the same order as the begin.
TEST_F(Input, FrontMostFirstHiddenKeepPlacePausedSkipped) {
    Node* layer = listener(f.scene, "layer", 0);
    listener(layer, "back", -1);
    Node* front = listener(layer, "front", 5);
    Node* middle = listener(layer, "middle", 2);
    middle->setVisible(false);
    tap({1, 1});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"front", "middle", "layer", "back", "front.end", "middle.end", "layer.end", "back.end"}));
    heard.clear();
    // Leaving the stage pauses front without taking it out of the tree, so the key goes to the
    // other three.
    front->onExit();
    f.stage.keyReleased(Key::Back);
    f.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle.key", "layer.key", "back.key"}));
}

TEST_F(Input, AHandlerCanStopTheEvent) {
    Node* layer = listener(f.scene, "layer", 0);
    listener(layer, "dialog", 10, true);
    f.stage.keyReleased(Key::Back);
    f.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog.key"}));
}

TEST_F(Input, MenuTakesTouchesOnVisibleButtonsOnly) {
    listener(f.scene, "layer", 0);
    auto* menu = f.scene->add(Menu::create(f.stage.context()), 10);
    int presses = 0;
    auto* button =
        menu->addButton(ImageButton::create(f.stage.context(), "none.png", "none.png", [&](ImageButton*) { ++presses; }));
    button->setPosition({100, 100});  // 32 x 32 placeholder around (100, 100)

    tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(heard.empty());  // not even the touch's end reached the layer

    // A hidden button is no target, unlike a hidden plain listener: the menu leaves the touch
    // alone and the layer gets both begin and end.
    button->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"layer", "layer.end"}));

    // Released away from the button: taken, but no press.
    button->setVisible(true);
    heard.clear();
    f.stage.touchBegan(2, {100, 100});
    f.frames(1);
    f.stage.touchEnded(2, {300, 300});
    f.frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(heard.empty());
}

// Two hands on a menu: the finger that began on a button keeps it, whatever a second finger
// does meanwhile, and the second finger presses nothing. Beside the buttons it reaches the
// scene; on a button it reaches no one.
TEST_F(Input, TheFingerOnAMenuButtonKeepsItWhileAnotherTouches) {
    // down and up are where the second finger lands and lifts while the first holds button a;
    // layerHears is all the layer may have heard once both are up.
    struct Case {
        const char* second;
        Vec2 down, up;
        std::vector<std::string> layerHears;
    };
    for (const Case& c :
         {Case{"beside the buttons", {300, 300}, {300, 300}, {"layer", "layer.end"}},
          Case{"on the other button", {200, 100}, {200, 100}, {}}, Case{"onto the held button", {200, 100}, {100, 100}, {}}}) {
        SCOPED_TRACE(c.second);
        test::StageFixture f2;  // a fresh stage for each case
        heard.clear();
        listener(f2.scene, "layer", 0);
        auto* menu = f2.scene->add(Menu::create(f2.stage.context()), 10);
        std::vector<std::string> presses;
        // The buttons are 32 wide, so at x 100 and 200 they cover 84 to 116 and 184 to 216, and no
        // point hits both. The name is captured by value because the press handler outlives this
        // call.
        auto button = [&](const char* name, float x) {
            auto* b = menu->addButton(ImageButton::create(f2.stage.context(), "none.png", "none.png",
                                                          [&presses, name](ImageButton*) { presses.push_back(name); }));
            b->setPosition({x, 100});
            return b;
        };
        ImageButton* a = button("a", 100);
        ImageButton* b = button("b", 200);
        f2.stage.touchBegan(1, {100, 100});
        f2.frames(1);
        f2.stage.touchBegan(2, c.down);
        f2.frames(1);
        EXPECT_TRUE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
        // In the third case this slides the second finger from b onto a and lifts it there. That
        // must neither press a nor deselect it, since the first finger still holds it.
        f2.stage.touchMoved(2, c.up);
        f2.stage.touchEnded(2, c.up);
        f2.frames(1);
        EXPECT_TRUE(a->isSelected());
        EXPECT_TRUE(presses.empty());
        f2.stage.touchEnded(1, {100, 100});
        f2.frames(1);
        EXPECT_EQ(presses, (std::vector<std::string>{"a"}));
        EXPECT_FALSE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
        EXPECT_EQ(heard, c.layerHears);
        // The menu is free again for the next finger.
        f2.stage.touchBegan(3, {200, 100});
        f2.frames(1);
        f2.stage.touchEnded(3, {200, 100});
        f2.frames(1);
        EXPECT_EQ(presses, (std::vector<std::string>{"a", "b"}));
    }
}

TEST_F(Input, TouchAreaEndsOnlyWhenReleasedOnIt) {
    std::vector<TouchPhase> phases;
    auto* area =
        f.scene->add(TouchArea::create(f.stage.context(), {380, 45}, [&](TouchArea*, TouchPhase p) { phases.push_back(p); }));
    // Centred here, the 380 x 45 area covers x from -34 to 346 and y from 175.5 to 220.5. So (10,
    // 200) is on it and (10, 300) is off it: the first release ends the touch, the second cancels
    // it.
    area->setPosition({156, 198});
    tap({10, 200});
    f.stage.touchBegan(1, {10, 200});
    f.frames(1);
    f.stage.touchEnded(1, {10, 300});
    f.frames(1);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Cancelled}));
}

// A touch whose claimer is removed mid-touch, or destroyed, or taken out of the tree with its
// claims let go of (to be shown again later; it hears the touch cancelled), is no longer
// anyone's: its rest goes to the plain listeners, and the claimer hears nothing more.
TEST_F(Input, AClaimEndsWithItsNode) {
    for (const char* way : {"removed", "destroyed", "taken out"}) {
        SCOPED_TRACE(way);
        heard.clear();
        Node* layer = listener(f.scene, "layer", 0);
        std::vector<TouchPhase> phases;
        auto* area = layer->add(
            TouchArea::create(f.stage.context(), {100, 100}, [&](TouchArea*, TouchPhase p) { phases.push_back(p); }), 1);
        area->setPosition({50, 50});
        f.stage.touchBegan(1, {50, 50});
        f.frames(1);
        // Owns the area in the taken-out case, so the node is still alive when the finger lifts
        // and its silence is not due to its being gone.
        std::unique_ptr<Node> taken;
        const bool takenOut = way == std::string("taken out");
        if (takenOut) {
            // Claims are let go of while the area is still under the layer, before it leaves the
            // tree. This is where the area's Cancelled comes from; the other two ways leave it
            // with Began alone.
            f.stage.context().input->letGoOfClaimsUnder(*layer);
            taken = layer->takeChild(area);
        } else {
            area->removeFromParent();
        }
        if (way == std::string("destroyed")) f.frames(30);  // the graveyard lets it go
        f.stage.touchEnded(1, {50, 50});
        f.frames(1);
        const std::vector<TouchPhase> heardByArea = takenOut ? std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}
                                                             : std::vector<TouchPhase>{TouchPhase::Began};
        EXPECT_EQ(phases, heardByArea);
        EXPECT_EQ(heard, (std::vector<std::string>{"layer.end"}));
        // Each round adds a layer of its own; one left behind would write a second layer.end in
        // the next round.
        layer->removeFromParent();
    }
}

TEST_F(Input, TouchesDuringAFadeAreIgnored) {
    listener(f.scene, "old", 0);
    auto next = Scene::create(f.stage.context());
    listener(next.get(), "new", 0);
    f.stage.replaceScene(std::move(next), 1.0f);
    tap({1, 1});
    EXPECT_TRUE(heard.empty());
    f.seconds(1);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"new", "new.end"}));
}

}  // namespace

namespace {

TEST(InputTiming, WhatATouchStartsCountsItsTimeFromTheTouchOn) {
    // A 1 s move and a 0.5 s call started by a touch end 60 and 30 frames after it, not one early.
    test::StageFixture f;
    Node* layer = f.scene->addChild(std::make_unique<Node>());
    Node* mover = layer->addChild(std::make_unique<Node>());
    uint64_t touchFrame = 0, calledFrame = 0;
    TouchListener l;
    l.began = [&](const std::vector<Touch>&, InputEvent&) {
        touchFrame = f.stage.frameCount();
        // 60 units in 1 s is one unit a frame, so the position tells how many frames the move has
        // been stepped.
        mover->runAction(moveTo(1, {60, 0}));
        layer->scheduleOnce([&](float) { calledFrame = f.stage.frameCount(); }, 0.5f);
    };
    layer->listeners().touch.push_back(l);
    f.stage.touchBegan(1, {5, 5});
    // The touch is delivered in this frame, which must not count towards the move. If it did, the
    // mover would already stand at 60 after the 59 frames that follow.
    f.frames(1);
    f.frames(59);
    EXPECT_NEAR(mover->position().x, 59, 1e-3);
    f.frames(1);
    EXPECT_EQ(mover->position().x, 60);
    EXPECT_EQ(calledFrame, touchFrame + 30);
}

}  // namespace

namespace {

// Input taken from the scene: each touch in progress hears a cancel while its listeners still
// run, and what those fingers do afterwards is not heard; a new touch is.
struct TakenInput {
    const char* name;
    // Called while fingers 1 and 2 are down. The cancels must be heard before it returns, as no
    // frame is run between it and the check.
    std::function<void(test::StageFixture&)> take;
};
// GoogleTest finds this through the argument's namespace and prints the name instead of the
// struct's bytes.
void PrintTo(const TakenInput& t, std::ostream* os) { *os << t.name; }

class InputTaken : public ::testing::TestWithParam<TakenInput> {};

TEST_P(InputTaken, TouchesInProgressAreCancelledAndTheirRestIsIgnored) {
    test::StageFixture f;
    std::vector<std::string> heard;
    Node* layer = f.scene->addChild(std::make_unique<Node>());
    TouchListener l;
    // Builds a handler that writes the event and the id of the first touch it is given, such as
    // began1. The text pointer is copied because the handler runs after record has returned.
    auto record = [&](const char* what) {
        return [&heard, what](const std::vector<Touch>& t, InputEvent&) {
            heard.push_back(std::string(what) + std::to_string(t.front().id));
        };
    };
    l.began = record("began");
    l.moved = record("moved");
    l.ended = record("ended");
    l.cancelled = record("cancelled");
    layer->listeners().touch.push_back(l);
    f.stage.touchBegan(1, {5, 5});
    f.stage.touchBegan(2, {6, 6});
    f.frames(1);
    GetParam().take(f);
    EXPECT_EQ(heard, (std::vector<std::string>{"began1", "began2", "cancelled1", "cancelled2"}));
    heard.clear();
    // The Background case has stopped the loop; it must run again for the frames below to test
    // anything.
    f.stage.startLoop();
    f.stage.touchMoved(1, {7, 7});
    f.stage.touchEnded(2, {7, 7});
    f.stage.touchEnded(1, {7, 7});
    f.frames(1);
    EXPECT_TRUE(heard.empty());
    // Id 1 comes again here: ignoring the old finger must not swallow a new touch with the same
    // id.
    f.stage.touchBegan(1, {8, 8});
    f.stage.touchEnded(1, {8, 8});
    f.frames(1);
    if (f.stage.runningScene() == f.scene) {
        EXPECT_EQ(heard, (std::vector<std::string>{"began1", "ended1"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, InputTaken,
                         ::testing::Values(TakenInput{"Cancel", [](test::StageFixture& f) { f.stage.cancelTouches(); }},
                                           TakenInput{"Background", [](test::StageFixture& f) { f.stage.stopLoop(); }},
                                           TakenInput{"NewScene",
                                                      [](test::StageFixture& f) {
                                                          f.stage.replaceScene(Scene::create(f.stage.context()), 0.5f);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scene being left keeps moving under the fade, and its code is known to run for a
// leaving scene (which must start no sound); the new scene's is not.
TEST(LeavingScene, ItsActionsRunUnderTheFadeMarkedAsLeaving) {
    test::StageFixture f;
    std::vector<bool> oldSaw, newSaw;
    f.scene->runAction(forever(sequence(delay(0.1f), call([&] { oldSaw.push_back(f.stage.isLeavingSceneAtWork()); }))));
    auto next = Scene::create(f.stage.context());
    next->runAction(forever(sequence(delay(0.1f), call([&] { newSaw.push_back(f.stage.isLeavingSceneAtWork()); }))));
    // 0.15 s falls between the first call at 0.1 s and the second at 0.2 s, so exactly one entry
    // predates the change of scene.
    f.seconds(0.15);
    ASSERT_EQ(oldSaw, std::vector<bool>{false});
    f.stage.replaceScene(std::move(next), 1.0f);
    // Half of the 1 s fade, so the old scene is still there. About five more calls fit in; asking
    // for 4 entries in all leaves room for where the frames fall.
    f.seconds(0.5);
    EXPECT_GE(oldSaw.size(), 4u);
    EXPECT_TRUE(std::all_of(oldSaw.begin() + 1, oldSaw.end(), [](bool b) { return b; }));
    // none_of also holds for an empty list, so the new scene must first be shown to have run.
    EXPECT_FALSE(newSaw.empty());
    EXPECT_TRUE(std::none_of(newSaw.begin(), newSaw.end(), [](bool b) { return b; }));
    EXPECT_FALSE(f.stage.isLeavingSceneAtWork());
}

}  // namespace
