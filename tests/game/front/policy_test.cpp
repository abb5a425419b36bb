/*
 * Checks the notice for parents that the game shows at launch: its layout, the link that opens a
 * web page, and the OK button that leads on to the logo scene. Each test begins with launch(), the
 * game's real start, and then works with nodes found by picture or type. Touches are sent either
 * as a whole tap or as separate down and up commands, where the place of release or the order of
 * fingers matters. Results are read from the trace and from the name of the running scene.
 */
#include "../GameFixture.h"
#include "app/host/Host.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/TouchArea.h"

namespace {

class PolicySceneTest : public test::GameFixture {
protected:
    // Null unless exactly one image button is on stage, so an added second button also makes the
    // launch test fail.
    engine::ImageButton* okButton() {
        auto found = findNodes([](engine::Node* n) { return dynamic_cast<engine::ImageButton*>(n) != nullptr; });
        return found.size() == 1 ? static_cast<engine::ImageButton*>(found[0]) : nullptr;
    }
};

TEST_F(PolicySceneTest, LaunchShowsTheNoticeWithTheBannerHidden) {
    launch();
    EXPECT_EQ(runningScene(), "PolicyScene");
    auto lines = traced("");
    // Gives the index of the first equal line, or the number of lines if there is none.
    auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
    EXPECT_LT(at("settings NUMSCEBE=0"), at("scene PolicyScene"));
    // Needed beside the order check: with the scene line absent its index would equal the line
    // count, and the check above could still pass.
    EXPECT_LT(at("scene PolicyScene"), std::ptrdiff_t(lines.size()));
    EXPECT_EQ(traced("host hideAdMod").size(), 1u);

    // Here the host is the desktop's, which shows no ads: its notice says so.
    auto notice = nodesShowing("polycidialog/parents_desktop.png");
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_TRUE(nodesShowing("polycidialog/parents.png").empty());
    engine::Rect n = notice[0]->worldBoundingBox();
    EXPECT_FLOAT_EQ(n.x + n.width / 2, 400);
    EXPECT_FLOAT_EQ(n.y + n.height / 2, 240);
    auto backdrop = nodesShowing("polycidialog/Background.png");
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_FLOAT_EQ(backdrop[0]->worldBoundingBox().x, 0);
    EXPECT_FLOAT_EQ(backdrop[0]->worldBoundingBox().y, 0);

    // OK stands 15 points above the bottom edge, centred, in front of the notice.
    auto* ok = okButton();
    ASSERT_NE(ok, nullptr);
    engine::Rect box = ok->worldBoundingBox();
    EXPECT_FLOAT_EQ(box.y, 15);
    EXPECT_FLOAT_EQ(box.x + box.width / 2, 400);
    // The z-order is read from the button's parent, as that is the node placed in front of the
    // notice.
    EXPECT_EQ(ok->parent()->zOrder(), 10);
}

// Where the host shows ads, the notice tells parents of them.
struct AdShowingHost final : Host {
    // Calls to this host go nowhere; the test needs only its answer about ads.
    void callStatic(const char*, const char*) override {}
    bool showsAds() const override { return true; }
};

TEST_F(PolicySceneTest, AHostThatShowsAdsGetsTheNoticeThatNamesThem) {
    // Has to come before launch(), because the notice is already chosen and on stage when that
    // returns.
    setHost(std::make_unique<AdShowingHost>());
    launch();
    auto notice = nodesShowing("polycidialog/parents.png");
    // Done before the assertions: a failing ASSERT leaves the test at once, and the host would
    // then stay in place for the tests that follow.
    setHost(nullptr);
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_TRUE(nodesShowing("polycidialog/parents_desktop.png").empty());
    engine::Rect n = notice[0]->worldBoundingBox();
    EXPECT_FLOAT_EQ(n.x + n.width / 2, 400);
    EXPECT_FLOAT_EQ(n.y + n.height / 2, 240);
}

TEST_F(PolicySceneTest, OnlyATouchReleasedOnTheLinkOpensThePage) {
    launch();
    auto areas = findNodes([](engine::Node* n) { return dynamic_cast<engine::TouchArea*>(n) != nullptr; });
    ASSERT_EQ(areas.size(), 1u);
    engine::Rect link = areas[0]->worldBoundingBox();
    // The area starts left of the screen and reaches from x = -34 to 346 and from y = 175.5 to
    // 220.5, so a touch at the very edge of the screen still lies on it.
    EXPECT_EQ(link, (engine::Rect{-34, 175.5f, 380, 45}));

    struct Case {
        const char* name;
        engine::Vec2 down, up;
        bool opens;
    };
    // A touch has to begin and end on the link, but may move within it. Releasing at y = 170 is
    // 5.5 points too low, releasing at x = 350 is 4 too far right, and beginning at y = 230 is 9.5
    // too high even though the finger lifts on the link.
    const Case cases[] = {
        {"on the link", {100, 198}, {300, 210}, true},        {"left edge of the screen", {2, 180}, {2, 180}, true},
        {"released below it", {100, 198}, {100, 170}, false}, {"released right of it", {300, 198}, {350, 198}, false},
        {"begun beside it", {100, 230}, {100, 198}, false},
    };
    for (const Case& c : cases) {
        trace.clear();
        run("down " + std::to_string(c.down.x) + " " + std::to_string(c.down.y));
        run("up " + std::to_string(c.up.x) + " " + std::to_string(c.up.y));
        frames(2);
        EXPECT_EQ(traced("host openWeb").size(), c.opens ? 1u : 0u) << c.name;
        // Opening the page leaves the notice on stage, which is also why one launch serves all the
        // cases.
        EXPECT_EQ(runningScene(), "PolicyScene") << c.name;
        EXPECT_FALSE(wasTraced("effect")) << c.name;
    }
}

// Two fingers on the link at once, lifted in one frame or one after the other: one page opens.
// A touch that begins once the first has lifted opens it again.
TEST_F(PolicySceneTest, TwoFingersOnTheLinkOpenThePageOnce) {
    launch();
    // The last number tells the fingers apart, and "with" puts the command into the same frame as
    // the next one. Both rounds share one launch, so the second also shows that the link works
    // again after the first.
    for (const char* firstUp : {"with up 100 198 0", "up 100 198 0"}) {
        trace.clear();
        run("down 100 198 0");
        run("down 200 198 1");
        run(firstUp);
        run("up 200 198 1");
        frames(2);
        EXPECT_EQ(traced("host openWeb").size(), 1u) << firstUp;
    }
    trace.clear();
    run("down 100 198 0");
    run("up 100 198 0");
    run("down 200 198 1");
    run("up 200 198 1");
    EXPECT_EQ(traced("host openWeb").size(), 2u);
}

TEST_F(PolicySceneTest, OkFadesToTheLogoScene) {
    launch();
    engine::Rect box = okButton()->worldBoundingBox();
    engine::Vec2 ok{box.x + box.width / 2, box.y + box.height / 2};
    seconds(0.5);
    // Drops the banner call made at launch, so that the single one counted below is the logo
    // scene's.
    trace.clear();
    tap(ok.x, ok.y);
    // The logo scene counts as running from the tap on, while the fade is still going.
    EXPECT_EQ(runningScene(), "DevIntroScene");
    EXPECT_TRUE(stage.isFading());
    EXPECT_FALSE(wasTraced("host openWeb"));
    // Brings the logo scene to its 1 s mark, where the jingle plays, and past the end of the fade.
    seconds(1.0);
    EXPECT_FALSE(stage.isFading());
    // The logo scene hid the banner too; OK itself made no sound, the only one is the jingle.
    EXPECT_EQ(traced("host hideAdMod").size(), 1u);
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play Intro/introdev/music.mp3"});
}

TEST_F(PolicySceneTest, BackKeyDoesNothing) {
    launch();
    seconds(0.2);
    // Comparing the whole length of the trace catches any reaction to the key, whatever its kind:
    // a sound, a host call or a change of scene.
    size_t before = trace.size();
    back();
    seconds(2);
    EXPECT_EQ(trace.size(), before);
    EXPECT_EQ(runningScene(), "PolicyScene");
    EXPECT_FALSE(stage.hasEnded());
}

}  // namespace
