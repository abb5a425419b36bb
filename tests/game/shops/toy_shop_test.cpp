#include "ShopFixture.h"

namespace {

using engine::Vec2;

class ToyShopTest : public test::ShopFixture {
protected:
    void SetUp() override {
        open(SceneId::MapPlay3);
        frames(1);
    }
    std::vector<engine::Node*> cars() const { return nodesShowing("mapplay3/otodichuyen.png"); }
};

TEST_F(ToyShopTest, OpeningVoiceThenTrack) {
    EXPECT_EQ(traced("music play"),
              std::vector<std::string>{
                  "music play amthanh/level3/Bythewayletsdropintoyshopandbuysometoyforbaby.Letschoosesomelovelytoy.mp3 once"});
    ASSERT_TRUE(waitForTurn(0));
    EXPECT_NEAR(stage.time(), 6.0, 0.02);
    seconds(1);
    EXPECT_NEAR(timeOf("music play amthanh/bgs/scene-3.mp3 loop"), 6.7, 0.02);
}

// The first car drives from the left edge, the second (mirrored) from x 600 the first time and
// from x 900 after that; both cross in 4 s.
TEST_F(ToyShopTest, CarsDriveForever) {
    auto c = cars();
    ASSERT_EQ(c.size(), 2u);
    auto* first = static_cast<engine::Picture*>(c[0]);
    auto* second = static_cast<engine::Picture*>(c[1]);
    EXPECT_FALSE(first->flipX());
    EXPECT_TRUE(second->flipX());
    seconds(2 - 1.0 / 60);
    EXPECT_NEAR(first->position().x, 450, 0.1);
    EXPECT_NEAR(second->position().x, 300, 0.1);
    EXPECT_EQ(second->position().y, 320);
    seconds(4);
    EXPECT_NEAR(first->position().x, 450, 0.1);
    EXPECT_NEAR(second->position().x, 450, 0.1);
    seconds(400);
    EXPECT_NEAR(first->position().x, 450, 0.2);
    EXPECT_NEAR(second->position().x, 450, 0.2);
}

// Every toy with a voice says it each time its bubble shows: when the turn starts and when the
// bubble comes back after a refused or misplaced toy. A voice cuts off the success sound.
TEST_F(ToyShopTest, WishVoices) {
    struct Turn {
        uint32_t r;
        int wish;
        const char* voice;
    };
    const Turn turns[] = {
        {2, 4, "amthanh/level3/Iwouldlikthisstagbeetlecar.mp3"}, {1, 7, "amthanh/level3/Iwantthiselectricorgan.mp3"},
        {0, 3, "amthanh/level3/Ilikethehummingtop.mp3"},         {0, 9, "amthanh/level3/theball.mp3"},
        {0, 11, "amthanh/level3/Ilikecoulorrings.mp3"},          {2, 15, "amthanh/level3/thebluedoll.mp3"}};
    std::vector<uint32_t> draws;
    for (const Turn& t : turns) draws.push_back(t.r);
    feedTurns(draws);
    for (int k = 0; k < 6; ++k) {
        const Turn& t = turns[k];
        ASSERT_TRUE(waitForTurn(k));
        ASSERT_EQ(shop()->wish(), t.wish);
        std::string voice = std::string("effect play ") + t.voice;
        EXPECT_EQ(traced("effect play").back(), voice) << k;
        if (k > 0) {
            // The success sound of the last toy, then the voice that stops it.
            auto effects = traced("effect");
            ASSERT_GE(effects.size(), 3u);
            EXPECT_EQ(effects[effects.size() - 3], "effect play amthanh/success.mp3");
            EXPECT_EQ(effects[effects.size() - 2], "effect stopall");
        }
        seconds(0.5);
        trace.clear();
        dragItem(t.wish == 1 ? 2 : 1, kStroller);  // refused
        ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 2));
        EXPECT_EQ(traced("effect play"), (std::vector<std::string>{"effect play amthanh/level3/Nopleasechooseagain.mp3", voice}))
            << k;
        trace.clear();
        dragItem(t.wish, kNowhere);  // misplaced
        ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 1));
        EXPECT_EQ(traced("effect play"), std::vector<std::string>{voice}) << k;
        if (k < 5) giveWished();
    }
}

TEST_F(ToyShopTest, OtherWishesShowSilently) {
    feedTurns({0, 0});  // toys 1 and 2
    ASSERT_TRUE(waitForTurn(0));
    EXPECT_EQ(shop()->wish(), 1);
    EXPECT_FALSE(wasTraced("effect play"));
    giveWished();
    EXPECT_EQ(shop()->wish(), 2);
    EXPECT_EQ(traced("effect play").back(), "effect play amthanh/success.mp3");
}

TEST_F(ToyShopTest, StreetButtonStoresFour) {
    tap(760, 430);
    EXPECT_EQ(traced("settings NUMSCEBE"), std::vector<std::string>{"settings NUMSCEBE=4"});
    seconds(1.1);
    EXPECT_EQ(runningScene(), "SelectScene");
}

}  // namespace
