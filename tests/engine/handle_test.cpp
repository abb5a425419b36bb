// Handles that cannot dangle: a node reference finds nothing once its node is removed, however
// its memory is used again; a callback kept for a removed node does nothing and says so; a
// texture id the stage never gave names nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

using namespace engine;

namespace {

struct Handles : ::testing::Test {
    test::StageFixture f;
    std::vector<std::string> logged;
    Handles() {
        f.stage.context().log.setSink([this](const std::string& l) { logged.push_back(l); });
    }
};

TEST_F(Handles, ANodeRefFindsNothingOnceItsNodeIsRemovedOrItsMemoryUsedAgain) {
    Node* parent = f.scene->add(std::make_unique<Node>());
    Node* child = parent->add(std::make_unique<Node>());
    NodeRef<Node> toParent(parent), toChild(child), none;
    EXPECT_EQ(toParent.get(), parent);
    EXPECT_EQ(toChild.get(), child);
    EXPECT_EQ(none.get(), nullptr);
    parent->removeFromParent();  // the child goes with it, though still in memory this frame
    EXPECT_EQ(toParent.get(), nullptr);
    EXPECT_EQ(toChild.get(), nullptr);
    f.frames(30);
    // New nodes take the old ones' slots (and likely their memory): the old refs stay empty.
    std::vector<Node*> fresh;
    for (int i = 0; i < 8; ++i) fresh.push_back(f.scene->add(std::make_unique<Node>()));
    EXPECT_EQ(toParent.get(), nullptr);
    EXPECT_EQ(toChild.get(), nullptr);
    for (Node* n : fresh) EXPECT_EQ(NodeRef<Node>(n).get(), n);
}

TEST_F(Handles, ACallbackForARemovedNodeDoesNothingAndSaysSo) {
    Node* target = f.scene->add(std::make_unique<Node>());
    int calls = 0;
    auto moveIt = ifAlive(target, "the test's move", [&](Node* n, float x) {
        n->setPosition(x, 0);
        ++calls;
    });
    moveIt(5.0f);
    EXPECT_EQ(target->position(), Vec2(5, 0));
    target->removeFromParent();
    logged.clear();
    moveIt(9.0f);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "the test's move skipped: its node was removed");
}

TEST_F(Handles, ATextureIdFromElsewhereNamesAnEmptyMissingPicture) {
    TextureCache& cache = f.stage.textures();
    auto* picture = f.scene->add(Picture::create(f.stage.context(), "no/such.png"));
    const TextureId known = picture->texture();
    logged.clear();
    for (TextureId id : {TextureId(known + 1), TextureId(1000)}) {
        const TextureInfo& info = cache.info(id);
        EXPECT_TRUE(info.missing);
        EXPECT_EQ(info.width, 0);
        EXPECT_FALSE(cache.isReleased(id));
    }
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[1].find("texture 1000 is not one of this stage's"), std::string::npos) << logged[1];
    EXPECT_TRUE(cache.info(known).missing);
    EXPECT_EQ(cache.info(known).width, 32);
}

}  // namespace
