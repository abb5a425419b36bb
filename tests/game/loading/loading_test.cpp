#include <string>

#include "../GameFixture.h"

namespace {

using engine::Node;

class LoadingTest : public test::GameFixture {
protected:
    void openLoading(int stored) {
        GameApp::setScene(stored);
        trace.clear();
        open(SceneId::Loading);
    }
    // One frame of exactly `dt` seconds.
    void frame(double dt) {
        stage.advanceClock(dt);
        stage.frame(dt);
    }
    Node* bar() const { return nodesShowing("loading/processBar.png").at(0); }
    Node* star() const { return nodesShowing("loading/star.png").at(0); }
    // Whether the map of `number` has been asked for: its scene started, or, while that map is
    // not part of the game yet, the request for it was turned down.
    bool routedTo(int number) const {
        const int id = int(SceneId::MapPlay0) + number;
        return wasTraced("scene MapPlay" + std::to_string(number)) ||
               wasTraced("scene " + std::to_string(id) + " is not part of the game yet");
    }
    bool routedAnywhere() const {
        for (int n = 0; n <= 4; ++n)
            if (routedTo(n)) return true;
        return false;
    }
};

TEST_F(LoadingTest, BuildingPreparesTheAdAndHidesTheBanner) {
    openLoading(0);
    EXPECT_EQ(traced("host"), (std::vector<std::string>{"host loadInterstitial", "host hideAdMod"}));
    EXPECT_EQ(bar()->contentSize().width, 0);
    EXPECT_EQ(bar()->position(), engine::Vec2(242, 80));
    EXPECT_EQ(star()->position(), engine::Vec2(242, 85));
    EXPECT_EQ(nodesShowing("loading/bgprocessBar.png").at(0)->position(), engine::Vec2(242, 80));
}

TEST_F(LoadingTest, BarGrowsOverTwoSecondsWithTheStarOnItsEnd) {
    openLoading(1);
    const float barHeight = bar()->contentSize().height;
    struct Sample {
        double after;  // seconds since the last sample
        float width;
    };
    for (Sample s : {Sample{0.5, 78.75f}, Sample{0.5, 157.5f}, Sample{0.75, 275.625f}, Sample{0.25, 315}}) {
        frame(s.after);
        EXPECT_FLOAT_EQ(bar()->contentSize().width, s.width);
        EXPECT_FLOAT_EQ(bar()->contentSize().height, barHeight);
        EXPECT_FLOAT_EQ(star()->position().x, 242.5f + s.width);
        EXPECT_FLOAT_EQ(star()->position().y, 85);
        // The bar grows to the right from its fixed left end.
        EXPECT_FLOAT_EQ(bar()->worldBoundingBox().minX(), 242);
    }
    // Exactly 2 s: filled, but neither the ad nor the map yet.
    EXPECT_FALSE(wasTraced("host showInterstitial"));
    EXPECT_FALSE(routedAnywhere());
}

class LoadingRoute : public LoadingTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoadingRoute, FirstFramePastTwoSecondsShowsTheAdAndOpensTheMap) {
    const int number = GetParam();
    openLoading(number);
    frame(2);
    EXPECT_FALSE(routedAnywhere());
    frame(1.0 / 60);
    EXPECT_EQ(traced("host showInterstitial").size(), 1u);
    EXPECT_TRUE(routedTo(number));
    // Later frames, during the fade, ask for nothing more.
    stage.context().log.resetWarnings();
    trace.clear();
    for (int i = 0; i < 30; ++i) frame(1.0 / 60);
    EXPECT_FALSE(wasTraced("host showInterstitial"));
    EXPECT_FALSE(routedAnywhere());
}

INSTANTIATE_TEST_SUITE_P(Maps, LoadingRoute, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return "map" + std::to_string(info.param); });

TEST_F(LoadingTest, LongFirstFrameRoutesAtOnceWithoutDrawingTheBar) {
    openLoading(3);
    frame(2.5);
    EXPECT_TRUE(wasTraced("host showInterstitial"));
    EXPECT_TRUE(routedTo(3));
    // A frame this long also ends the fade, so once the toy shop exists the loading scene is
    // gone with it; while it stands, its bar must still be empty.
    if (runningScene() == "LoadingScene") {
        EXPECT_EQ(bar()->contentSize().width, 0);
        EXPECT_EQ(star()->position().x, 242);
    } else {
        EXPECT_TRUE(nodesShowing("loading/processBar.png").empty());
    }
}

TEST_F(LoadingTest, ExitDialogFreezesTheBarAndNoLetsItGoOn) {
    openLoading(1);
    frame(1);
    back();
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play sounds/home/category_selection_1.mp3"});
    EXPECT_EQ(findNodes([](Node* n) { return n->typeName() == std::string("DialogScene") && n->isShown(); }).size(), 1u);
    const float frozen = bar()->contentSize().width;
    frame(3);
    EXPECT_EQ(bar()->contentSize().width, frozen);
    EXPECT_FALSE(routedAnywhere());
    back();  // closes the dialog after that frame's step; the bar moves on from the next frame
    frame(0.5);
    EXPECT_FLOAT_EQ(bar()->contentSize().width, frozen + 315 * 0.5f / 2);
    EXPECT_FALSE(routedAnywhere());
    frame(0.5);
    EXPECT_TRUE(routedTo(1));
}

TEST_F(LoadingTest, LogoPulsesUntilTheSceneIsGone) {
    openLoading(0);
    Node* logo = nodesShowing("loading/logo.png").at(0);
    EXPECT_EQ(logo->position(), engine::Vec2(400, 350));
    frame(2);
    EXPECT_FLOAT_EQ(logo->scaleX(), 1.1f);
    // The hand-over at 2 s fades for 1 s; the logo goes on shrinking until the scene is gone.
    frame(0.9);
    EXPECT_NEAR(logo->scaleX(), 1.055f, 1e-4);
    frame(0.1);
    EXPECT_NE(runningScene(), "LoadingScene");
    EXPECT_TRUE(nodesShowing("loading/logo.png").empty());
}

}  // namespace
