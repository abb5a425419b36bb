#include "ShopFixture.h"

namespace {

using engine::Vec2;

class CosmeticsShopTest : public test::ShopFixture {
protected:
    void SetUp() override {
        open(SceneId::MapPlay4);
        frames(1);
    }
};

TEST_F(CosmeticsShopTest, OpeningSounds) {
    seconds(7);
    EXPECT_EQ(traced("music play"),
              (std::vector<std::string>{"music play amthanh/chooselevel/go.mp3 once",
                                        "music play amthanh/level4/WowLetsbuysomecosmeticspleasehelpMommychoosethem.mp3 once",
                                        "music play amthanh/bgs/scene-4.mp3 loop"}));
    EXPECT_EQ(timeOf("go.mp3"), 0);
    EXPECT_NEAR(timeOf("WowLets"), 1.5, 0.02);
    EXPECT_NEAR(timeOf("scene-4.mp3"), 6.2, 0.02);
}

// Mommy, her stroller and the points the goods fly to all stand 60 points further right.
TEST_F(CosmeticsShopTest, ShiftedMommyAndLandingPoints) {
    seconds(1.5);
    auto body = nodesShowing("character/body.png");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0]->position(), Vec2(701, 208));
    EXPECT_EQ(nodesShowing("character/xedaymatngoai.png")[0]->position(), Vec2(565, 132));

    const Vec2 landing[3] = {{490, 132}, {560, 128}, {635, 124}};
    stage.random().feed({0, 0, 0, 1, 0, 1, 0, 0, 2});  // turns 0 to 2, one landing point each
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(waitForTurn(k));
        seconds(0.5);
        dragItem(shop()->wish(), kStroller);
        engine::Node* given = givenItems().back();
        ASSERT_TRUE(waitUntil([&] { return given->position() == Vec2(560, 330); }, 2));
        ASSERT_TRUE(waitUntil([&] { return given->actionCount() == 0; }, 2));
        EXPECT_EQ(given->position(), landing[k]) << k;
    }
}

// Item 7 is never wished for, so it is refused in every turn.
TEST_F(CosmeticsShopTest, Item7IsAlwaysRefused) {
    feedTurns({3, 1, 2, 1, 3, 1, 3}, 2);
    for (int k = 0; k < 7; ++k) {
        ASSERT_TRUE(waitForTurn(k));
        seconds(0.5);
        trace.clear();
        dragItem(7, kStroller);
        EXPECT_TRUE(wasTraced("Nopleasechooseagain")) << k;
        EXPECT_NE(shop()->shelfItem(7), nullptr);
        ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 2));
        if (k < 6) giveWished();
    }
}

// Each lamp starts bright and dims and glows on its own cycle: 3 + 4 s, 5 + 2 s, 6 + 6 s.
// Home pressed just before the street would open: the menu opens, not the street.
TEST_F(CosmeticsShopTest, HomeJustBeforeTheStreetOpens) {
    feedTurns({0, 0, 0, 0, 0, 0, 0});
    for (int k = 0; k < 7; ++k) {
        ASSERT_TRUE(waitForTurn(k));
        if (k < 6) giveWished();
    }
    seconds(0.5);
    dragItem(shop()->wish(), kStroller);
    ASSERT_TRUE(waitUntil([&] { return shop()->turn() == 7; }, 4));
    seconds(5.2);
    tap(40, 430);
    seconds(1.5);
    EXPECT_EQ(runningScene(), "MenuScene");
    EXPECT_FALSE(wasTraced("scene SelectScene"));
}

TEST_F(CosmeticsShopTest, LampsFadeOutOfStep) {
    const char* lamps[] = {"mapplay4/den1.png", "mapplay4/den2.png", "mapplay4/den3.png"};
    struct Sample {
        double at;
        int opacity[3];  // -1: somewhere in between
    };
    const Sample samples[] = {{0, {255, 255, 255}}, {3, {0, -1, -1}},   {5, {-1, 0, -1}},   {6, {-1, -1, 0}},
                              {7, {255, 255, -1}},  {10, {0, -1, -1}},  {12, {-1, 0, 255}}, {14, {255, 255, -1}},
                              {18, {-1, -1, 0}},    {24, {-1, -1, 255}}};
    const double opened = stage.time() - 1.0 / 60;
    for (const Sample& s : samples) {
        seconds(s.at - (stage.time() - opened));
        for (int i = 0; i < 3; ++i) {
            auto found = nodesShowing(lamps[i]);
            ASSERT_EQ(found.size(), 1u);
            if (s.opacity[i] < 0) continue;
            EXPECT_NEAR(found[0]->opacity(), s.opacity[i], 2) << lamps[i] << " at " << s.at;
        }
    }
}

TEST_F(CosmeticsShopTest, Cars) {
    auto cars = nodesShowing("mapplay3/otodichuyen.png");
    ASSERT_EQ(cars.size(), 2u);
    // The second car stands at the left edge for its first 4 s, then drives in from x 900.
    seconds(2 - 1.0 / 60);
    EXPECT_NEAR(cars[1]->position().x, 0, 0.01);
    EXPECT_NEAR(cars[0]->position().x, 450, 0.1);
    seconds(4);
    EXPECT_NEAR(cars[1]->position().x, 450, 0.1);
    EXPECT_EQ(cars[1]->position().y, 310);
}

// The voice each wish says when its bubble shows; 15 and 16 share a line, and so do 17 and 18.
struct VoicedGame {
    std::vector<uint32_t> draws;
    std::vector<const char*> voices;  // per turn, null for none
};

void PrintTo(const VoicedGame& g, std::ostream* os) { *os << "first draw " << g.draws[0]; }

class CosmeticsVoices : public CosmeticsShopTest, public ::testing::WithParamInterface<VoicedGame> {};

TEST_P(CosmeticsVoices, EachTurn) {
    const VoicedGame& g = GetParam();
    feedTurns(g.draws);
    for (size_t k = 0; k < g.draws.size(); ++k) {
        ASSERT_TRUE(waitForTurn(int(k)));
        auto effects = traced("effect play");
        std::string last = effects.empty() ? "" : effects.back();
        if (g.voices[k]) {
            EXPECT_EQ(last, std::string("effect play amthanh/level4/") + g.voices[k]) << k;
        } else {
            EXPECT_TRUE(last.empty() || last == "effect play amthanh/success.mp3") << k << " " << last;
        }
        if (k + 1 < g.draws.size()) giveWished();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CosmeticsVoices,
                         ::testing::Values(VoicedGame{{3, 1, 2, 1, 3, 0, 2},
                                                      {"greennailpaint.mp3", "pinkskincream.mp3", nullptr, "cheekbrush.mp3",
                                                       "violetcheekpowder.mp3", "eyeliner.mp3", "bluelipstick.mp3"}},
                                           VoicedGame{
                                               {0, 0, 0, 0, 0, 1, 0},
                                               {nullptr, nullptr, nullptr, "cheekbrush.mp3", nullptr, "eyeliner.mp3", nullptr}}));

}  // namespace
