// Removed trees are destroyed a bounded number of nodes a frame: a big tree goes over a few
// frames, everything goes when the stage does, and nothing on the stage notices.
#include <gtest/gtest.h>

#include <memory>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "test_support.h"

namespace {

struct Counted : engine::Node {
    explicit Counted(int& alive) : _alive(alive) { ++_alive; }
    ~Counted() override { --_alive; }
    int& _alive;
};

// A root with `branches` children of `leaves` children each: 1 + branches * (1 + leaves) nodes.
std::unique_ptr<Counted> tree(int& alive, int branches, int leaves) {
    auto root = std::make_unique<Counted>(alive);
    for (int b = 0; b < branches; ++b) {
        auto* branch = root->add(std::make_unique<Counted>(alive));
        for (int l = 0; l < leaves; ++l) branch->add(std::make_unique<Counted>(alive));
    }
    return root;
}

TEST(Graveyard, ABigRemovedTreeGoesOverSeveralFramesWhileTheSceneRunsOn) {
    int alive = 0;
    test::StageFixture f;
    auto* root = f.scene->add(tree(alive, 20, 19));  // 401 nodes
    auto* stays = f.scene->add(std::make_unique<engine::Node>());
    stays->runAction(engine::moveTo(1, {100, 0}));
    ASSERT_EQ(alive, 401);
    root->removeFromParent();
    f.frames(1);
    EXPECT_LT(alive, 401);
    EXPECT_GT(alive, 0) << "all of it went in the frame that removed it";
    int frames = 1;
    for (; alive > 0 && frames < 60; ++frames) f.frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_GT(frames, 2);
    // What runs on the stage meanwhile goes on as if nothing were released.
    f.frames(60 - frames);
    EXPECT_EQ(stays->position(), engine::Vec2(100, 0));
    EXPECT_EQ(f.scene->children().size(), 1u);
}

TEST(Graveyard, WhatIsLeftGoesWithTheStage) {
    int alive = 0;
    {
        test::StageFixture f;
        f.scene->add(tree(alive, 30, 30))->removeFromParent();
        f.frames(1);
        ASSERT_GT(alive, 0);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
