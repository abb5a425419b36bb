#include <set>

#include "../GameFixture.h"
#include "app/StoredKeys.h"
#include "engine/scene/Picture.h"

namespace {

using engine::Vec2;

class MenuSceneTest : public test::GameFixture {
protected:
    void SetUp() override { open(SceneId::Menu); }
    // Where a node's anchor point shows on screen.
    static Vec2 shownAt(const engine::Node& n) {
        engine::Size s = n.contentSize();
        return n.toWorld().apply({n.anchor().x * s.width, n.anchor().y * s.height});
    }
    engine::Node* only(const std::string& file, const char* type = "Picture") {
        auto found = findNodes([&](engine::Node* n) { return n->shownFile() == file && std::string(n->typeName()) == type; });
        EXPECT_EQ(found.size(), 1u) << file;
        return found.empty() ? nullptr : found.front();
    }
    engine::Node* shelfItem(int entry) {
        return only("mapplay1/1_" + std::to_string(entry + 1) + ".png");  // the upper row goes on from 10
    }
    std::vector<std::string> music() const { return traced("music "); }
    void tapMusicSwitch() { tap(40, 444); }
    bool dialogOpen() const {
        return !findNodes([](engine::Node* n) { return std::string(n->typeName()) == "DialogScene"; }).empty();
    }
};

constexpr const char* kWelcome = "music play amthanh/Home/HiwelcometoTovalune.mp3 once";
constexpr const char* kSecondLine = "music play amthanh/Home/LetsgoshoppingwithMommynow.mp3 once";
constexpr const char* kTrack = "music play amthanh/gamebg.mp3 loop";

TEST_F(MenuSceneTest, OpeningSwitchesSoundOnResetsStateAndPlaysItsTimeline) {
    EXPECT_EQ(runningScene(), "MenuScene");
    EXPECT_TRUE(wasTraced("settings musicstaticesss=1"));
    EXPECT_TRUE(wasTraced("settings state=0"));
    EXPECT_TRUE(wasTraced("host hideAdMod"));
    seconds(7);
    EXPECT_EQ(music(), (std::vector<std::string>{kWelcome, kSecondLine, kTrack}));
    EXPECT_NEAR(timeOf(kWelcome), 0, 1e-9);
    EXPECT_NEAR(timeOf(kSecondLine), 3.5, 1.0 / 60);
    EXPECT_NEAR(timeOf(kTrack), 6, 1.0 / 60);
}

TEST_F(MenuSceneTest, OpeningWithSoundOffTurnsItOnAgainAndKeepsTheOutfitNumbers) {
    GameApp::setMusic(false);
    GameApp::setInt(keys::kState, 2);
    GameApp::setInt(keys::kShirt, 4);
    trace.clear();
    open(SceneId::Menu);
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_EQ(GameApp::getInt(keys::kState, -1), 0);
    EXPECT_EQ(GameApp::getInt(keys::kShirt, -1), 4);
    EXPECT_TRUE(wasTraced(kWelcome));
    EXPECT_EQ(nodesShowing("uibutton/btnMusic_on.png").size(), 1u);
    EXPECT_TRUE(nodesShowing("uibutton/btnMusic_off.png").empty());
}

TEST_F(MenuSceneTest, MusicSwitchOffSilencesWhatIsStillDue) {
    seconds(1);
    tapMusicSwitch();
    EXPECT_FALSE(GameApp::isMusicOn());
    EXPECT_EQ(music().back(), "music stop");
    EXPECT_NE(only("uibutton/btnMusic_off.png"), nullptr);
    seconds(8);
    EXPECT_EQ(music(), (std::vector<std::string>{kWelcome, "music stop"}));
    EXPECT_FALSE(wasTraced("effect play"));  // the switch makes no click

    tapMusicSwitch();
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_EQ(music().back(), kTrack);
    EXPECT_NE(only("uibutton/btnMusic_on.png"), nullptr);
}

TEST_F(MenuSceneTest, MusicOffAndOnEarlyStartsTheTrackThatTheTimelineThenTakesOver) {
    seconds(1);
    tapMusicSwitch();
    seconds(0.5);
    tapMusicSwitch();
    seconds(6);
    EXPECT_EQ(music(), (std::vector<std::string>{kWelcome, "music stop", kTrack, kSecondLine, kTrack}));
    EXPECT_NEAR(timeOf(kSecondLine), 3.5, 1.0 / 60);
    // A tap takes two frames and acts in its first: the second touch lands at 1.5 s plus three frames.
    EXPECT_NEAR(timeOf(kTrack), 1.5 + 3.0 / 60, 0.5 / 60);
}

// Two fingers on the note button at once switch it once, whether they land in one frame or one
// after the other: the track is not cut and started over. A finger that lands after both lifted
// switches it again.
TEST_F(MenuSceneTest, TwoFingersOnTheSwitchSwitchItOnce) {
    seconds(7);
    struct Landing {
        const char* first;
        const char* second;
    };
    for (const Landing& l : {Landing{"down 40 444 0", "down 45 440 1"}, Landing{"with down 40 444 0", "down 45 440 1"}}) {
        trace.clear();
        run(l.first);
        run(l.second);
        frames(1);
        run("up 40 444 0");
        run("up 45 440 1");
        EXPECT_EQ(music(), (std::vector<std::string>{"music stop"})) << l.first;
        EXPECT_FALSE(GameApp::isMusicOn()) << l.first;
        tapMusicSwitch();
        EXPECT_TRUE(GameApp::isMusicOn()) << l.first;
    }
}

TEST_F(MenuSceneTest, TouchesAwayFromTheSwitchDoNothing) {
    tap(100, 444);
    tap(400, 240);
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_FALSE(wasTraced("music stop"));
}

// Both rows climb from their first point by steps taken from each picture's own width; the
// content node is mirrored, so a corner placed at x shows at 800 - x.
TEST_F(MenuSceneTest, ShelfCornersComeFromThePictureWidths) {
    auto widthOf = [this](int number) {
        return engine::Picture::create(stage.context(), "mapplay1/1_" + std::to_string(number) + ".png")->contentSize().width;
    };
    Vec2 p{17, 75};
    for (int j = 0; j < 9; ++j) {
        float w = widthOf(j + 1);
        p = {p.x + 0.75f * w, p.y + w * 30 / 95};
        auto* item = shelfItem(j);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(shownAt(*item).x, 800 - p.x, 0.01) << j;
        EXPECT_NEAR(shownAt(*item).y, p.y, 0.01) << j;
        EXPECT_EQ(item->zOrder(), 20 - j);
        // Its lower right corner in the content node, that is its lower left on screen.
        EXPECT_NEAR(item->worldBoundingBox().x, 800 - p.x, 0.01) << j;
    }
    p = {25, 245};
    for (int k = 0; k < 6; ++k) {
        float w = widthOf(k + 10);
        p = {p.x + float(0.67 * double(w)), p.y + w * 19 / 123};
        auto* item = shelfItem(9 + k);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(shownAt(*item).x, 800 - p.x, 0.01) << k;
        EXPECT_NEAR(shownAt(*item).y, p.y, 0.01) << k;
        EXPECT_EQ(item->zOrder(), 20 - k);
    }
    // The left shelf shows on the right, the right frame on the left, the backdrop as it is.
    EXPECT_NEAR(only("mapplay1/banleft.png")->worldBoundingBox().maxX(), 800, 0.01);
    EXPECT_NEAR(only("mapplay1/khungright.png")->worldBoundingBox().x, 0, 0.01);
    EXPECT_NEAR(only("mapplay1/backgroundplay.png")->worldBoundingBox().x, 0, 0.01);
}

TEST_F(MenuSceneTest, WobbleDrawsFourDifferentItemsAndNeverTheLast) {
    // First wobble at 3 s: repeats are drawn again; 14 + 5 = 19 is the 5 again.
    stage.random().feed({5, 5, 19, 7, 5, 7, 2, 13});
    seconds(2.9);
    for (int e = 0; e < 15; ++e) EXPECT_EQ(shelfItem(e)->actionCount(), 0u) << e;
    seconds(0.2);
    EXPECT_EQ(stage.random().fedLeft(), 0u);
    std::set<int> wobbling;
    for (int e = 0; e < 15; ++e)
        if (shelfItem(e)->actionCount() > 0) wobbling.insert(e);
    EXPECT_EQ(wobbling, (std::set<int>{2, 5, 7, 13}));

    // The next ones at 8 s (the blink at 6 s draws in between); the items that stop keep their tilt.
    stage.random().feed({0, 0, 1, 3, 4});
    seconds(5);
    for (int e : {2, 5, 7, 13}) {
        EXPECT_EQ(shelfItem(e)->actionCount(), 0u) << e;
        EXPECT_NE(shelfItem(e)->rotation(), 0.0f) << e;
    }
    for (int e : {0, 1, 3, 4}) EXPECT_GT(shelfItem(e)->actionCount(), 0u) << e;

    // Seeded from here on: the upper row's last item never moves.
    for (int i = 0; i < 40; ++i) {
        seconds(5);
        ASSERT_EQ(shelfItem(14)->actionCount(), 0u) << i;
        ASSERT_EQ(shelfItem(14)->rotation(), 0.0f);
    }
}

TEST_F(MenuSceneTest, WobblingItemHopsTwiceAndTipsOverTwoSeconds) {
    stage.random().feed({0, 1, 2, 3});
    seconds(3);
    auto* item = shelfItem(0);
    Vec2 rest = item->position();
    seconds(0.25);  // top of the first hop, tipping forward
    EXPECT_NEAR(item->position().y, rest.y + 10, 1.0);
    EXPECT_LT(item->rotation(), -1);
    seconds(0.75);  // both hops done, fully tipped
    EXPECT_NEAR(item->position().y, rest.y, 0.5);
    EXPECT_NEAR(item->rotation(), -10, 0.5);
    seconds(1);  // tipped back the other way
    EXPECT_NEAR(item->rotation(), 10, 0.5);
}

TEST_F(MenuSceneTest, BlinkEverySixSecondsAndSometimesASilentTalk) {
    // Wobbles at 3 s and 8 s take four draws each; the blinks at 6 s and 12 s one each.
    stage.random().feed({0, 1, 2, 3, 151, 4, 5, 6, 7, 50});
    auto* eye = only("character/mat.png");
    auto* mouth = findNodes([](engine::Node* n) { return n->shownFile() == "character/miengbt.png"; }).front();
    seconds(5.95);
    EXPECT_TRUE(eye->isShown());
    seconds(0.1);
    EXPECT_FALSE(eye->isShown());
    seconds(0.8);
    EXPECT_TRUE(eye->isShown());
    seconds(0.15);  // 7.0 s: 151 % 100 > 50, so Mommy talks 1 s after the blink
    EXPECT_EQ(mouth->shownFile(), "character/miengnoi.png");
    seconds(0.6);
    EXPECT_EQ(mouth->shownFile(), "character/miengbt.png");
    seconds(4.45);  // 12.05 s: the second blink draws 50, no talk
    EXPECT_FALSE(eye->isShown());
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_EQ(mouth->shownFile(), "character/miengbt.png");
    }
    EXPECT_EQ(stage.random().fedLeft(), 0u);
}

TEST_F(MenuSceneTest, MommyOnTheLeftLogoAndPlayButtonSettle) {
    seconds(2.05);
    auto* body = only("character/body.png");
    EXPECT_NEAR(shownAt(*body).x, 800 - 641, 0.01);
    EXPECT_NEAR(shownAt(*body).y, 208, 0.01);
    EXPECT_LT(shownAt(*only("character/xedaymatngoai.png")).x, 400);
    EXPECT_NEAR(shownAt(*only("home/logo.png")).y, 346, 0.01);
    auto* play = only("home/play.png", "ImageButton");
    EXPECT_NEAR(shownAt(*play).x, 568, 0.01);
    EXPECT_NEAR(shownAt(*play).y, 130, 0.01);
}

TEST_F(MenuSceneTest, PlayStoresHomeAndHandsOverToTheStreet) {
    stage.settings().setInt(keys::kMapNumber, 3);
    seconds(2.5);
    trace.clear();
    tap(568, 130);
    EXPECT_TRUE(wasTraced("effect play amthanh/Home/Letsgo.mp3"));
    EXPECT_TRUE(wasTraced("settings NUMSCEBE=0"));
    EXPECT_EQ(GameApp::getScene(), 0);
    // The street is asked for by its id; while it is not part of the game the request says so.
    EXPECT_TRUE(wasTraced("scene SelectScene") || wasTraced("scene 3 is not part of the game yet"));
}

TEST_F(MenuSceneTest, MoreGamesAsksTheHost) {
    seconds(0.5);
    trace.clear();
    tap(45, 45);
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play amthanh/buttonclick.mp3"});
    EXPECT_TRUE(wasTraced("host showDialogDownload"));
}

TEST_F(MenuSceneTest, BackKeyOpensTheDialogAndFreezesTheMenuUntilItCloses) {
    seconds(1);
    back();
    EXPECT_TRUE(wasTraced("effect play sounds/home/category_selection_1.mp3"));
    ASSERT_TRUE(dialogOpen());
    seconds(10);
    tapMusicSwitch();  // the switch is frozen with the menu
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_FALSE(wasTraced(kSecondLine));
    back();
    EXPECT_FALSE(dialogOpen());
    seconds(2.45);
    EXPECT_FALSE(wasTraced(kSecondLine));
    seconds(0.1);
    // Frozen for 10 s, the first key's frame and the tap's two frames; the second key's frame runs.
    EXPECT_NEAR(timeOf(kSecondLine), 3.5 + 10 + 3.0 / 60, 0.5 / 60);
}

}  // namespace
