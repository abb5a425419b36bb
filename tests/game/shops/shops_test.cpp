// What every shop does the same way, run in each of the four shops.
#include "ShopFixture.h"
#include "engine/scene/Menu.h"

namespace {

using engine::Vec2;

struct Shop {
    const char* name;
    SceneId id;
    std::vector<uint32_t> draws;  // one per turn
    std::vector<int> wishes;      // what they draw
    const char* endSound;
    int momyZ;
    std::optional<Vec2> walkOff;  // where Mommy walks off to, if she does
    std::vector<int> buttonTags;
    Vec2 lift;
    Vec2 landing1;
};

void PrintTo(const Shop& s, std::ostream* os) { *os << s.name; }

class EveryShop : public test::ShopFixture, public ::testing::WithParamInterface<Shop> {
protected:
    void SetUp() override {
        open(GetParam().id);
        frames(1);
    }
};

// A whole game with the right items, to the shop's own end.
TEST_P(EveryShop, FullGame) {
    const Shop& s = GetParam();
    feedTurns(s.draws, 1);
    for (size_t k = 0; k < s.wishes.size(); ++k) {
        ASSERT_TRUE(waitForTurn(int(k)));
        EXPECT_EQ(shop()->wish(), s.wishes[k]) << k;
        if (k == 0) {
            seconds(0.5);
            dragItem(s.wishes[k], kStroller);
            engine::Node* given = givenItems().back();
            ASSERT_TRUE(waitUntil([&] { return given->position() == s.lift; }, 2));
            ASSERT_TRUE(waitUntil([&] { return given->actionCount() == 0; }, 2));
            EXPECT_EQ(given->position(), s.landing1);
            ASSERT_TRUE(waitForTurn(1));
            continue;
        }
        if (k + 1 < s.wishes.size()) {
            giveWished();
        } else {
            seconds(0.5);
            trace.clear();
            dragItem(s.wishes[k], kStroller);
            ASSERT_TRUE(waitUntil([&] { return shop()->turn() == int(k) + 1; }, 4));
        }
    }
    EXPECT_EQ(traced("effect play").back(), std::string("effect play ") + s.endSound);
    EXPECT_EQ(givenItems().size(), s.wishes.size());
    EXPECT_EQ(shop()->momyNode()->zOrder(), s.momyZ);
    EXPECT_FALSE(shop()->thinkBubble()->isVisible());
    double ended = stage.time();
    if (s.walkOff) {
        seconds(5.1);
        EXPECT_EQ(shop()->momyNode()->position(), *s.walkOff);
        EXPECT_EQ(givenItems().size(), s.wishes.size());
        // She has left the picture, and nothing of her stays drawn.
        EXPECT_FALSE(shop()->momyNode()->isVisible());
        for (engine::Node* part : shop()->momyNode()->children()) {
            engine::Rect box = part->worldBoundingBox();
            EXPECT_TRUE(box.maxX() <= 0 || box.x >= 800) << part->shownFile() << " " << box.x << " " << box.maxX();
        }
        seconds(5);
        EXPECT_EQ(runningScene(), s.name);  // the shop stays until a button is pressed
    } else {
        // Touches after the last turn keep quiet while Mommy's last words play, then play the
        // end sound, until the street opens by itself.
        const int stored = GameApp::getScene();
        for (double at : {1.0, 3.0, 5.3}) {
            seconds(at - (stage.time() - ended));
            trace.clear();
            tap(pickPoint(7).x, pickPoint(7).y);
            std::vector<std::string> heard;
            if (at > 4) heard.push_back("effect play amthanh/endmap.mp3");
            EXPECT_EQ(traced("effect play"), heard) << at;
            EXPECT_FALSE(shop()->isDragging());
        }
        ASSERT_TRUE(waitUntil([&] { return wasTraced("scene SelectScene"); }, 1));
        EXPECT_NEAR(stage.time() - ended, 5.5, 0.04);
        EXPECT_EQ(GameApp::getScene(), stored);
        EXPECT_FALSE(wasTraced("settings NUMSCEBE"));
    }
}

TEST_P(EveryShop, ButtonsAndBackKey) {
    const Shop& s = GetParam();
    auto* menu = dynamic_cast<engine::Menu*>(shop()->children().back());
    ASSERT_NE(menu, nullptr);
    std::vector<int> tags;
    for (auto* b : menu->children()) tags.push_back(b->tag());
    EXPECT_EQ(tags, s.buttonTags);
    back();
    EXPECT_EQ(stage.runningScene()->children().back()->typeName(), std::string("DialogScene"));
    EXPECT_FALSE(wasTraced("effect play"));
    back();
    EXPECT_EQ(stage.runningScene()->children().back(), shop());
}

// The loading scene opens the shop of the stored map number; the fruit shop has no building on
// the street, but a stored 2 still leads to it.
TEST_P(EveryShop, ReachedThroughTheLoadingScene) {
    const Shop& s = GetParam();
    const int number = s.id == SceneId::MapPlay1 ? 1 : s.id == SceneId::MapPlay2 ? 2 : s.id == SceneId::MapPlay3 ? 3 : 4;
    GameApp::setScene(number);
    open(SceneId::Loading);
    ASSERT_TRUE(waitUntil([&] { return runningScene() == s.name; }, 8));
    seconds(1.5);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->momyNode()->position(), Vec2(0, 0));  // Mommy has slid in
}

// One row a shop, as the table reads best.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shops, EveryShop,
    ::testing::Values(
        Shop{"MapPlay1", SceneId::MapPlay1, {0, 1, 0, 1, 0, 0, 0}, {10, 2, 5, 14, 8, 6, 9},
             "amthanh/level2/Welldone!Letsmovetothefruitshop!.mp3", 0, Vec2{-400, 237}, {4, 5, 6, 7}, {500, 330},
             {500, 128}},
        Shop{"MapPlay2", SceneId::MapPlay2, {2, 10, 2, 1, 1, 1}, {3, 18, 23, 22, 31, 28}, "amthanh/endmap.mp3", 0,
             Vec2{700, 237}, {4, 5, 6}, {500, 330}, {500, 128}},
        Shop{"MapPlay3", SceneId::MapPlay3, {2, 1, 0, 1, 0, 4}, {4, 7, 3, 10, 11, 17}, "amthanh/endmap.mp3", 1,
             Vec2{-400, 237}, {4, 5, 6}, {500, 330}, {500, 128}},
        Shop{"MapPlay4", SceneId::MapPlay4, {3, 1, 2, 0, 3, 1, 2}, {6, 2, 10, 15, 22, 18, 13},
             "amthanh/level4/VerygoodWelldoneGobacktochoosescreentoplayagain.mp3", 1, std::nullopt, {5, 6},
             {560, 330}, {560, 128}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
