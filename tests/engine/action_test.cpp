#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

using namespace engine;

namespace {

struct Actions : ::testing::Test {
    test::StageFixture f;
    Node* node = f.scene->addChild(std::make_unique<Node>());
};

TEST_F(Actions, IntervalActionsEndExactlyOnTheirTargets) {
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
        std::function<void(Node&)> check;
    };
    std::vector<Case> cases = {
        {"moveTo",
         [] {
             return moveTo(0.5f, {33.3f, -7});
         },
         [](Node& n) {
             EXPECT_EQ(n.position(), (Vec2{33.3f, -7}));
         }},
        {"moveBy",
         [] {
             return moveBy(0.5f, {10, 20});
         },
         [](Node& n) {
             EXPECT_EQ(n.position(), (Vec2{10, 20}));
         }},
        {"scaleTo", [] { return scaleTo(0.3f, 1.1f); },
         [](Node& n) {
             EXPECT_EQ(n.scaleX(), 1.1f);
             EXPECT_EQ(n.scaleY(), 1.1f);
         }},
        {"rotateTo", [] { return rotateTo(1, -7); }, [](Node& n) { EXPECT_FLOAT_EQ(n.rotation(), -7); }},
        {"rotateBy", [] { return rotateBy(0.1f, 50); }, [](Node& n) { EXPECT_FLOAT_EQ(n.rotation(), 50); }},
        {"fadeOut", [] { return fadeOut(1); }, [](Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"jump0",
         [] {
             return jumpTo(1, {100, 50}, 40, 0);
         },
         [](Node& n) {
             EXPECT_EQ(n.position(), (Vec2{100, 50}));
         }},
    };
    for (auto& c : cases) {
        node->setPosition({0, 0});
        node->setRotation(0);
        node->setScale(1);
        node->setOpacity(255);
        node->runAction(c.make());
        f.seconds(1.2);
        SCOPED_TRACE(c.name);
        c.check(*node);
        EXPECT_EQ(node->actionCount(), 0u);
    }
}

TEST_F(Actions, ZeroJumpsMovesStraightAtAnEvenPace) {
    node->runAction(jumpTo(1, {60, 30}, 40, 0));
    f.frames(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->position().y, 15, 1e-3);
}

TEST_F(Actions, JumpRisesHalfwayAndLands) {
    node->runAction(jumpTo(1, {0, 0}, 80, 1));
    f.frames(30);
    EXPECT_NEAR(node->position().y, 80, 1e-3);
    f.frames(30);
    EXPECT_EQ(node->position(), (Vec2{0, 0}));
}

TEST_F(Actions, SequenceCarriesLeftOverTimeAndRunsCallbacksInTheEndingFrame) {
    // 0.25 s does not fall on a frame boundary: the frame that ends it passes 1/60 - 0.25 % (1/60)
    // seconds on to the move.
    std::vector<uint64_t> calledAt;
    node->runAction(sequence(delay(0.25f), call([&] { calledAt.push_back(f.stage.frameCount()); }), moveBy(1, {60, 0}),
                             call([&] { calledAt.push_back(f.stage.frameCount()); })));
    f.frames(15);  // 0.25 s exactly
    ASSERT_EQ(calledAt.size(), 1u);
    EXPECT_EQ(calledAt[0], f.stage.frameCount());
    f.frames(1);
    EXPECT_NEAR(node->position().x, 1, 1e-3);
    f.frames(59);
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_EQ(calledAt[1], f.stage.frameCount());
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(Actions, TogetherEndsWithItsLongestPart) {
    bool done = false;
    node->runAction(sequence(together(moveTo(1.5f, {300, 220}), scaleTo(0.5f, 0.5f)), call([&] { done = true; })));
    f.seconds(1.0);
    EXPECT_EQ(node->scaleX(), 0.5f);
    EXPECT_FALSE(done);
    f.seconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->position(), (Vec2{300, 220}));
}

TEST_F(Actions, ForeverRepeatsWithoutDrift) {
    node->runAction(forever(rotateBy(0.1f, 50)));
    f.seconds(2);
    EXPECT_NEAR(node->rotation(), 1000, 1e-2);
    auto* girl = node;
    girl->setPosition({474, 324});
    girl->stopAllActions();
    girl->runAction(forever(sequence(moveTo(9, {0, 324}), moveTo(0, {900, 324}))));
    f.seconds(9);
    EXPECT_NEAR(girl->position().x, 900, 1e-2);
    f.seconds(4.5);
    EXPECT_NEAR(girl->position().x, 450, 0.1);
}

TEST_F(Actions, StopAllActionsFromACallbackStartsAfresh) {
    // The shop's landing step stops the node's own actions and starts a new sequence.
    node->runAction(forever(rotateBy(0.1f, 50)));
    node->runAction(sequence(delay(0.5f), call([&] {
                                 node->stopAllActions();
                                 node->setRotation(8);
                                 node->runAction(moveTo(1, {10, 0}));
                             }),
                             call([&] {
                                 node->setPosition({-999, 0});
                             })));
    f.seconds(0.5);
    EXPECT_EQ(node->rotation(), 8);
    EXPECT_EQ(node->actionCount(), 1u);
    f.seconds(1.1);
    EXPECT_EQ(node->position(), (Vec2{10, 0}));
    EXPECT_EQ(node->rotation(), 8);
}

TEST_F(Actions, FrameAnimationShowsEachFrameForItsTime) {
    auto* pic = f.scene->add(Picture::create(f.stage.context(), "a.png", {0, 0, 30, 30}));
    static constexpr engine::Frame kFrames[] = {{"a.png", {0, 0, 30, 30}}, {"b.png", {0, 0, 30, 30}}};
    pic->runAction(forever(animate(kFrames, 0.2f)));
    f.frames(1);
    EXPECT_EQ(pic->file(), "a.png");
    f.frames(12);  // 13 frames: past 0.2 s
    EXPECT_EQ(pic->file(), "b.png");
    f.frames(12);
    EXPECT_EQ(pic->file(), "a.png");
    EXPECT_EQ(pic->contentSize(), (Size{30, 30}));
}

TEST_F(Actions, CallbacksEndingInOneFrameRunInTreeOrderWhateverOrderTheyStartedIn) {
    // Nodes step depth first in the order they were added: `later` after `node`, though its
    // action starts first and ends in the same frame.
    Node* later = f.scene->addChild(std::make_unique<Node>(), -1);
    std::vector<std::string> calls;
    later->runAction(sequence(delay(0.5f), call([&] { calls.push_back("later"); })));
    node->runAction(forever(rotateBy(0.1f, 50)));
    node->runAction(sequence(moveTo(0.5f, {10, 0}), call([&] { calls.push_back("node"); })));
    f.seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"node", "later"}));
}

TEST_F(Actions, AnActionStartedByACallbackStepsInThatFrameOnlyOnANodeThatStepsLater) {
    Node* later = f.scene->addChild(std::make_unique<Node>());
    Node* earlier = f.scene;  // the scene steps before its children
    node->runAction(sequence(delay(0.25f), call([&] {
                                 for (Node* n : {later, earlier, node}) n->runAction(moveBy(1, {60, 0}));
                             })));
    f.seconds(0.25);
    EXPECT_NEAR(later->position().x, 1, 1e-3);
    EXPECT_EQ(earlier->position().x, 0);
    EXPECT_EQ(node->position().x, 0);
    f.frames(1);
    EXPECT_NEAR(earlier->position().x, 1, 1e-3);
    EXPECT_NEAR(node->position().x, 1, 1e-3);
}

// Many nodes that move and one that runs a callback among them, at a given place: the callback
// sees the nodes before it stepped in that frame and those after it not yet, and what it starts
// steps in that frame on the later ones only, wherever it stands.
TEST(ActionOrder, ACallbackAmongManyMovingNodesSeesTheTreeInStepOrder) {
    constexpr int kMovers = 12;
    for (int at : {0, 1, 6, kMovers}) {
        SCOPED_TRACE("callback after " + std::to_string(at) + " movers");
        test::StageFixture f;
        std::vector<Node*> movers;
        std::vector<float> seen;
        for (int i = 0; i <= kMovers; ++i) {
            Node* n = f.scene->addChild(std::make_unique<Node>());
            if (i == at) {
                n->runAction(sequence(delay(0.25f), call([&] {
                                          for (Node* m : movers) seen.push_back(m->position().x);
                                          for (Node* m : movers) m->runAction(rotateBy(1, 60));
                                      })));
                continue;
            }
            n->runAction(moveBy(1, {60, 0}));  // a point a frame
            movers.push_back(n);
        }
        f.seconds(0.25);
        ASSERT_EQ(seen.size(), size_t(kMovers));
        for (int k = 0; k < kMovers; ++k) {
            const bool before = k < at;
            EXPECT_NEAR(seen[size_t(k)], before ? 15 : 14, 1e-3) << "mover " << k;
            EXPECT_NEAR(movers[size_t(k)]->rotation(), before ? 0 : 1, 1e-3) << "mover " << k;
            EXPECT_NEAR(movers[size_t(k)]->position().x, 15, 1e-3) << "mover " << k;
        }
    }
}

// During a fade the scene being left and the new one each keep that order among their own nodes.
TEST(ActionOrder, DuringAFadeEachScenesCallbacksSeeItsOwnNodesInStepOrder) {
    constexpr int kMovers = 10;
    test::StageFixture f;
    struct Watched {
        std::vector<Node*> movers;
        std::vector<float> seen;
    } old, fresh;
    // The callback stands after the first three movers of its scene.
    auto fill = [](Node& scene, Watched& w, std::vector<std::string>& calls, const char* name, float callAfter) {
        for (int i = 0; i <= kMovers; ++i) {
            Node* n = scene.addChild(std::make_unique<Node>());
            if (i == 3) {
                n->runAction(sequence(delay(callAfter), call([&w, &calls, name] {
                                          calls.push_back(name);
                                          for (Node* m : w.movers) w.seen.push_back(m->position().x);
                                      })));
                continue;
            }
            n->runAction(moveBy(2, {120, 0}));
            w.movers.push_back(n);
        }
    };
    std::vector<std::string> calls;
    f.seconds(0.25);
    // Both callbacks are due in one frame, half a second into the fade.
    fill(*f.scene, old, calls, "old", 0.75f);
    f.seconds(0.25);
    auto next = Scene::create(f.stage.context());
    fill(*next, fresh, calls, "new", 0.5f);
    f.stage.replaceScene(std::move(next), 1.0f);
    f.seconds(0.25);
    EXPECT_TRUE(calls.empty());
    f.seconds(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "new"}));
    for (const Watched* w : {&old, &fresh}) {
        ASSERT_EQ(w->seen.size(), size_t(kMovers));
        for (int k = 0; k < kMovers; ++k) {
            const float stepped = w == &old ? 45 : 30;
            EXPECT_NEAR(w->seen[size_t(k)], k < 3 ? stepped : stepped - 1, 1e-3) << (w == &old ? "old" : "new") << " mover " << k;
        }
    }
}

TEST_F(Actions, ARemovedNodesActionsGoWithIt) {
    // A pending callback, a turn forever and a fade: none of them runs once the node is removed
    // (the node itself goes at the end of the next frame; a track left behind would write to it
    // after that, which the sanitizers' run catches).
    int calls = 0;
    node->runAction(sequence(delay(0.5f), call([&] { ++calls; })));
    node->runAction(forever(rotateBy(0.1f, 50)));
    node->runAction(together(fadeOut(1), scaleTo(1, 2)));
    f.seconds(0.2);
    node->removeFromParent();
    EXPECT_EQ(node->actionCount(), 0u);
    node->runAction(call([&] { ++calls; }));
    EXPECT_EQ(node->actionCount(), 0u);
    f.seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Actions, OfTwoActionsChangingOneValueTheOneStartedLaterWins) {
    // A move and a jump both place the node, whichever kind starts first.
    struct Case {
        const char* name;
        bool jumpFirst;
        Vec2 expected;  // halfway through the one started later
    };
    for (const Case& c : {Case{"jump, then move", true, {0, 25}}, Case{"move, then jump", false, {50, 0}}}) {
        SCOPED_TRACE(c.name);
        node->setPosition({0, 0});
        auto jump = [] { return jumpTo(1, {100, 0}, 0, 0); };
        auto move = [] { return moveTo(1, {0, 50}); };
        node->runAction(c.jumpFirst ? jump() : move());
        node->runAction(c.jumpFirst ? move() : jump());
        f.seconds(0.5);
        EXPECT_NEAR(node->position().x, c.expected.x, 1e-3);
        EXPECT_NEAR(node->position().y, c.expected.y, 1e-3);
        node->stopAllActions();
    }
}

TEST_F(Actions, ForeverOfASequenceCarriesLeftOverTimeAcrossItsCycles) {
    // 0.25 + 0.15 s a cycle, off the frame grid: after 24 cycles (9.6 s) the node is back home.
    node->runAction(forever(sequence(moveTo(0.25f, {40, 0}), moveTo(0.15f, {0, 0}))));
    f.seconds(9.6);
    EXPECT_NEAR(node->position().x, 0, 1e-2);
    f.seconds(0.25);
    EXPECT_NEAR(node->position().x, 40, 1e-2);
}

TEST(Scheduler, FirstRunsOneIntervalAfterSchedulingThenRepeats) {
    test::StageFixture f;
    Node* n = f.scene->addChild(std::make_unique<Node>());
    std::vector<uint64_t> every, once;
    n->schedule([&](float) { every.push_back(f.stage.frameCount()); }, 6.0f);
    n->scheduleOnce([&](float) { once.push_back(f.stage.frameCount()); }, 0.5f);
    f.seconds(13);
    EXPECT_EQ(every, (std::vector<uint64_t>{360, 720}));
    EXPECT_EQ(once, (std::vector<uint64_t>{30}));
}

TEST(Scheduler, WhatACallbackSchedulesOrUnschedulesOnItsOwnNodeTakesEffectFromTheNextFrame) {
    test::StageFixture f;
    Node* n = f.scene->addChild(std::make_unique<Node>());
    std::vector<std::string> ran;
    auto note = [&](const char* what) { ran.push_back(what + std::string(" ") + std::to_string(f.stage.frameCount())); };
    n->scheduleOnce(
        [&](float) {
            note("first");
            // Due at once, but it waits for the next frame's step.
            n->scheduleOnce([&](float) { note("added"); }, 0);
            n->scheduleOnce([&](float) { note("added and dropped"); }, 0, "dropped");
            n->unschedule("dropped");
            n->unschedule("later");
        },
        0.5f);
    // Due in the same frame, after the first: the first unscheduled it.
    n->scheduleOnce([&](float) { note("later"); }, 0.5f, "later");
    n->schedule([&](float) { note("every"); }, 0.5f);
    f.frames(31);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 30", "every 30", "added 31"}));
    // Everything stopped from a callback stops at once, what that callback added too.
    n->scheduleOnce(
        [&](float) {
            note("stopper");
            n->scheduleOnce([&](float) { note("added by the stopper"); }, 0);
            n->unscheduleAll();
        },
        0);
    f.frames(60);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 30", "every 30", "added 31", "stopper 32"}));
}

TEST(Scheduler, UpdateGetsTheFrameTime) {
    test::StageFixture f;
    Node* n = f.scene->addChild(std::make_unique<Node>());
    double total = 0;
    int calls = 0;
    n->scheduleUpdate([&](float dt) {
        total += dt;
        ++calls;
    });
    f.frames(120);
    EXPECT_EQ(calls, 120);
    EXPECT_NEAR(total, 2.0, 1e-4);
}

}  // namespace
