#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

using namespace engine;

namespace {

std::unique_ptr<Node> box(float w, float h) {
    auto n = std::make_unique<Node>();
    n->setContentSize({w, h});
    return n;
}

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

}  // namespace

TEST(Node, DrawsByZOrderThenOrderOfAdding) {
    Node root;
    Node* a = root.addChild(box(1, 1), 5);
    Node* b = root.addChild(box(1, 1), -1);
    Node* c = root.addChild(box(1, 1), 5);
    Node* d = root.addChild(box(1, 1), 0);
    EXPECT_EQ(root.children(), (std::vector<Node*>{b, d, a, c}));
    a->setZOrder(5);  // re-setting the z-order puts it after its equals
    EXPECT_EQ(root.children(), (std::vector<Node*>{b, d, c, a}));
}

TEST(Node, BoundingBoxIncludesAnchorScaleMirrorAndRotation) {
    Node root;
    Node* n = root.addChild(box(100, 50));
    n->setPosition({400, 240});
    n->setAnchor({0.5f, 0.5f});
    expectRect(n->boundingBox(), 350, 215, 100, 50);
    n->setScale(2);
    expectRect(n->boundingBox(), 300, 190, 200, 100);
    n->setScale(1);
    n->setScaleX(-1);  // mirrored about the anchor: same box
    expectRect(n->boundingBox(), 350, 215, 100, 50);
    n->setScaleX(1);
    n->setRotation(90);
    expectRect(n->boundingBox(), 375, 190, 50, 100);

    // Clockwise: a point to the right of the anchor goes below it.
    Node* probe = n->addChild(box(0, 0));
    probe->setPosition({100, 25});  // right edge, middle, in the node's own space
    Vec2 w = probe->toWorld().apply({0, 0});
    EXPECT_NEAR(w.x, 400, 1e-3);
    EXPECT_NEAR(w.y, 190, 1e-3);
}

TEST(Node, MirroredParentShowsChildAtTheOtherSide) {
    Node root;
    Node* content = root.addChild(box(0, 0));
    content->setScaleX(-1);
    content->setPosition({800, 0});
    Node* child = content->addChild(box(10, 10));
    child->setPosition({100, 50});
    expectRect(child->worldBoundingBox(), 690, 50, 10, 10);
}

TEST(Node, RemovalFromOwnCallbackIsSafeAndStopsEverything) {
    test::StageFixture f;
    Node* n = f.scene->addChild(box(1, 1));
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.1f);
    n->runAction(sequence(delay(0.05f), call([n] { n->removeFromParent(); }), call([&] { ticks += 100; })));
    f.frames(3);
    EXPECT_TRUE(f.scene->children().empty());
    f.seconds(1);
    EXPECT_EQ(ticks, 0);  // neither the timer nor the step after the removal ran
}

TEST(Node, LeaveStageFreezesSubtreeAndEnterStageResumes) {
    test::StageFixture f;
    Node* layer = f.scene->addChild(box(10, 10));
    Node* child = layer->addChild(box(10, 10));
    int fired = 0;
    layer->scheduleOnce([&](float) { ++fired; }, 1.0f);
    child->runAction(moveTo(2, {200, 0}));
    f.seconds(0.5);
    layer->onExit();
    f.seconds(5);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(child->position().x, 50, 0.5);
    layer->onEnter();
    f.seconds(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(child->position().x, 100, 0.5);
}

TEST(Node, AChildTakenOutWholeWaitsOffTheTreeAndGoesOnWhenAddedAgain) {
    test::StageFixture f;
    Node* layer = f.scene->addChild(box(10, 10));
    Node* child = layer->addChild(box(10, 10));
    int fired = 0, keys = 0;
    child->scheduleOnce([&](float) { ++fired; }, 1.0f);
    child->runAction(moveTo(2, {200, 0}));
    child->listeners().keyReleased.push_back([&keys](Key, InputEvent&) { ++keys; });
    f.seconds(0.5);
    EXPECT_EQ(f.scene->takeChild(child), nullptr);  // not the scene's own child
    std::unique_ptr<Node> taken = layer->takeChild(child);
    ASSERT_EQ(taken.get(), child);
    EXPECT_FALSE(layer->hasChildren());
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isRemoved());
    f.stage.keyReleased(Key::Back);
    f.seconds(5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(keys, 0);
    EXPECT_NEAR(child->position().x, 50, 0.5);
    f.scene->addChild(std::move(taken));
    f.stage.keyReleased(Key::Back);
    f.seconds(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_NEAR(child->position().x, 100, 0.5);
}

TEST(Picture, MissingFileIsAPlaceholderAndOneWarning) {
    std::vector<std::string> lines;
    test::StageFixture f;
    f.stage.context().log.setSink([&](const std::string& l) { lines.push_back(l); });
    auto a = Picture::create(f.stage.context(), "no/such/picture.png");
    auto b = Picture::create(f.stage.context(), "no/such/picture.png", {0, 0, 50, 20});
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(a->contentSize(), (Size{32, 32}));
    EXPECT_EQ(b->contentSize(), (Size{50, 20}));
}

// The stage steps the scheduled calls of the running nodes in tree order. A call that gives a
// node its first scheduled call still lets that node step in the same frame when it comes later
// in the tree, whether the call was an action's or another node's timer; an earlier node waits
// for the next frame.
TEST(Node, ACallScheduledMidFrameStepsThatFrameOnlyOnALaterNode) {
    struct Case {
        const char* name;
        bool fromAction;  // else from the timer of the middle node
        int target;       // 0: the first node, 2: the last
        int updatesInThatFrame;
    };
    const Case cases[] = {
        {"timer onto a later node", false, 2, 1},
        {"timer onto an earlier node", false, 0, 0},
        {"action onto a later node", true, 2, 1},
        {"action onto an earlier node", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StageFixture f;
        Node* nodes[3];
        for (Node*& n : nodes) n = f.scene->addChild(box(1, 1));
        int updates = 0;
        auto start = [&] { nodes[c.target]->scheduleUpdate([&](float) { ++updates; }); };
        if (c.fromAction) nodes[1]->runAction(sequence(delay(0.1f), call(start)));
        else nodes[1]->scheduleOnce([&](float) { start(); }, 0.1f);
        f.frames(6);
        EXPECT_EQ(updates, c.updatesInThatFrame);
        f.frames(1);
        EXPECT_EQ(updates, c.updatesInThatFrame + 1);
    }
}

TEST(Node, ACallScheduledBetweenFramesStepsInTheNextFrame) {
    test::StageFixture f;
    Node* n = f.scene->addChild(box(1, 1));
    f.frames(2);
    float elapsed = 0;
    n->schedule([&](float since) { elapsed += since; }, 0.1f);
    f.frames(6);
    EXPECT_NEAR(elapsed, 0.1f, 1e-5);
}
