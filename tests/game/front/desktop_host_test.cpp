/*
 * Drives the desktop host through the game's host calls and through real touches, and checks what
 * gets logged and which pages open. A request that leaves the game first puts the parental gate
 * over the running scene; holding its button long enough passes the gate and hands the address to
 * a callback. The fixture records log lines and addresses in two lists, so no browser is started.
 * The host has to be installed before the game is launched or a scene opened, as the first request
 * comes that early.
 */
#include <cstdlib>
#include <filesystem>

#include "../GameFixture.h"
#include "app/host/DesktopHost.h"
#include "app/host/HostCalls.h"
#include "scenes/front/ParentalGate.h"

namespace {

using engine::Vec2;

constexpr const char* kPolicy = "file:///game/privacy.html";
constexpr const char* kMoreGames = "https://example.org/more";
constexpr Vec2 kPolicyLink{100, 198};
constexpr Vec2 kMoreGamesButton{45, 45};
constexpr Vec2 kMusicSwitch{40, 444};
// The menu's second greeting, due 3.5 s after the menu opens; its arrival shows whether the menu's
// clock stood still under the gate.
constexpr const char* kSecondLine = "music play amthanh/Home/LetsgoshoppingwithMommynow.mp3 once";

class DesktopHostTest : public test::GameFixture {
protected:
    DesktopHostTest() {
        stage.context().log.setSink([this](const std::string& l) { logged.push_back(l); });
        setHost(std::make_unique<DesktopHost>(
            ParentalGate::asLeaveGate(), kPolicy, [this](const std::string& url) { opened.push_back(url); }, kMoreGames));
    }
    // The host's callback writes to a member of this fixture, so the host is removed before the
    // members are destroyed.
    ~DesktopHostTest() override { setHost(nullptr); }

    void tapAt(Vec2 p) { tap(p.x, p.y); }
    // Sends a single touch event, so that a test can let time pass between putting the finger
    // down, moving it and lifting it.
    void touch(const char* kind, Vec2 p) { run(std::string(kind) + " " + std::to_string(p.x) + " " + std::to_string(p.y)); }
    bool gateShows() const {
        return !findNodes([](engine::Node* n) { return std::string(n->typeName()) == "ParentalGate" && n->isShown(); }).empty();
    }
    engine::Rect box(const std::string& file) const {
        auto found = nodesShowing(file);
        EXPECT_EQ(found.size(), 1u) << file;
        return found.empty() ? engine::Rect{} : found.front()->worldBoundingBox();
    }
    static Vec2 centre(engine::Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    Vec2 holdButton() const {
        // The button changes its picture while it is held, so both files are accepted and the
        // button is found in either state.
        auto found = findNodes(
            [](engine::Node* n) { return n->shownFile() == "gate/hold.png" || n->shownFile() == "gate/hold_held.png"; });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Vec2{} : centre(found.front()->worldBoundingBox());
    }
    // Holds the gate's button for `s` seconds and lets go.
    void hold(double s) {
        Vec2 b = holdButton();
        touch("down", b);
        seconds(s);
        // A hold that was long enough has already closed the gate, so the release is sent only
        // while the gate is still there.
        if (gateShows()) touch("up", b);
    }
    std::vector<std::string> logged, opened;
};

TEST_F(DesktopHostTest, EveryRequestIsLoggedAndOnlyTheTwoThatLeaveTheGameWaitBehindTheGate) {
    launch();
    for (auto call : {my_Show_AdMod, my_Load_Interstitial, my_Show_Interstitial}) call();
    EXPECT_FALSE(gateShows());
    my_Show_Dialog_Download();
    EXPECT_TRUE(gateShows());
    my_Open_Web();  // a second one while the gate shows opens no second gate
    // The second request is still logged, as the list below shows, but it adds no gate on top of
    // the first.
    EXPECT_EQ(findNodes([](engine::Node* n) { return std::string(n->typeName()) == "ParentalGate"; }).size(), 1u);
    EXPECT_TRUE(opened.empty());
    std::vector<std::string> requests;
    // Finding the prefix at position 0 keeps just the request lines. The first of them, hideAdMod,
    // was logged before the calls in this test.
    for (auto& l : logged)
        if (l.rfind("host request ", 0) == 0) requests.push_back(l);
    EXPECT_EQ(requests, (std::vector<std::string>{
                            "host request org/android/gamehost/AndroidAction.hideAdMod",
                            "host request org/android/gamehost/AndroidAction.showAdMod",
                            "host request org/android/gamehost/AndroidAction.loadInterstitial",
                            "host request org/android/gamehost/AndroidAction.showInterstitial",
                            "host request org/android/gamehost/AndroidAction.showDialogDownload",
                            "host request org/gamehost/cpp/AppActivity.openWeb",
                        }));
}

TEST_F(DesktopHostTest, HoldingTheButtonThreeSecondsOpensThePolicyPageOnceAndTheGateGoes) {
    launch();
    tapAt(kPolicyLink);
    ASSERT_TRUE(gateShows());
    EXPECT_TRUE(opened.empty());
    Vec2 b = holdButton();
    touch("down", b);
    // Looks at 2.9 s and then at 3.1 s. The page opens while the finger is still down, so the
    // release that follows must not open it again.
    seconds(ParentalGate::kHoldSeconds - 0.1);
    EXPECT_TRUE(opened.empty()) << "opened before three seconds";
    EXPECT_EQ(nodesShowing("gate/hold_held.png").size(), 1u);
    seconds(0.2);
    EXPECT_EQ(opened, std::vector<std::string>{kPolicy});
    EXPECT_FALSE(gateShows());
    touch("up", b);
    seconds(5);
    EXPECT_EQ(opened.size(), 1u);
    // The notice is live again: its OK goes on to the logo.
    tap(400, 48);
    seconds(1.5);
    EXPECT_EQ(runningScene(), "DevIntroScene");
}

TEST_F(DesktopHostTest, LettingGoOrSlidingOffEarlyStartsTheCountAgain) {
    launch();
    tapAt(kPolicyLink);
    hold(2.5);
    EXPECT_TRUE(gateShows());
    EXPECT_TRUE(nodesShowing("gate/hold_held.png").empty());
    hold(2.5);  // 5 s in all, but never 3 at once
    EXPECT_TRUE(opened.empty());
    Vec2 b = holdButton();
    touch("down", b);
    seconds(2);
    // Sliding 200 points off the button ends the count at 2 s, and the 2 s spent outside add
    // nothing although the finger stays down.
    touch("move", {b.x + 200, b.y});
    seconds(2);
    EXPECT_TRUE(opened.empty());
    touch("up", {b.x + 200, b.y});
    // The bar shows the time held, and nothing once let go.
    touch("down", b);
    seconds(1.5);
    auto fill = box("gate/fill.png");
    seconds(0.75);
    // The bar is measured at 1.5 s and 2.25 s; growing evenly it would be 1.5 times as wide, so
    // asking for 1.3 leaves room for frame steps.
    EXPECT_GT(box("gate/fill.png").width, fill.width * 1.3);
    touch("up", b);
    seconds(0.1);
    // After the release the bar may be either gone from the scene or merely hidden; both count as
    // showing nothing.
    EXPECT_TRUE(nodesShowing("gate/fill.png").empty() || !nodesShowing("gate/fill.png").front()->isShown());
    hold(ParentalGate::kHoldSeconds + 0.1);
    EXPECT_EQ(opened, std::vector<std::string>{kPolicy});
}

TEST_F(DesktopHostTest, ATapOutsideTheCardOrTheBackKeyGoesBackAndATapOnTheCardDoesNot) {
    launch();
    tapAt(kPolicyLink);
    engine::Rect card = box("gate/card.png");
    // This is 20 points inside the card's upper left corner, since y grows upward.
    tap(card.x + 20, card.y + card.height - 20);  // on the card, away from the button
    EXPECT_TRUE(gateShows());
    // A touch that begins outside but ends on the card is no tap outside.
    run("drag 20 20 400 " + std::to_string(card.y + card.height - 20) + " 0.2");
    EXPECT_TRUE(gateShows());
    tap(20, 20);
    EXPECT_FALSE(gateShows());
    tapAt(kPolicyLink);
    ASSERT_TRUE(gateShows());
    back();
    EXPECT_FALSE(gateShows());
    EXPECT_EQ(runningScene(), "PolicyScene");  // the back key went no further
    EXPECT_TRUE(opened.empty());
}

TEST_F(DesktopHostTest, TheMenuUnderTheGateIsFrozenAndUntouchedAndGoesOnWhereItStopped) {
    open(SceneId::Menu);
    seconds(1);
    tapAt(kMoreGamesButton);
    ASSERT_TRUE(gateShows());
    // Remembers where the trace ends now, so that whatever is added while the gate is up can be
    // compared with an empty list.
    size_t traceBefore = trace.size();
    seconds(10);
    tapAt(kMusicSwitch);  // outside the card: it closes the gate and reaches nothing under it
    EXPECT_FALSE(gateShows());
    EXPECT_TRUE(GameApp::isMusicOn());
    // Nothing of the menu's timeline ran, no setting was written, nothing was heard.
    EXPECT_EQ(std::vector<std::string>(trace.begin() + long(traceBefore), trace.end()), std::vector<std::string>{});
    // The menu ran 1 s before the gate, so 2.4 s more bring it to 3.4 s and the next 0.2 s to 3.6
    // s, around the greeting's 3.5 s. The gate's 10 s do not count.
    seconds(2.4);
    EXPECT_FALSE(wasTraced(kSecondLine));
    seconds(0.2);
    EXPECT_TRUE(wasTraced(kSecondLine));
    EXPECT_TRUE(opened.empty());
    // Passed, the more-games page opens.
    tapAt(kMoreGamesButton);
    hold(ParentalGate::kHoldSeconds + 0.1);
    EXPECT_EQ(opened, std::vector<std::string>{kMoreGames});
}

TEST_F(DesktopHostTest, WithoutAMoreGamesPagePassingTheGateOnlyReachesTheLog) {
    // Replaces the fixture's host by one built without the last argument. The gate still appears
    // and can be passed, but then no address reaches the callback.
    setHost(std::make_unique<DesktopHost>(ParentalGate::asLeaveGate(), kPolicy,
                                          [this](const std::string& url) { opened.push_back(url); }));
    open(SceneId::Menu);
    tapAt(kMoreGamesButton);
    hold(ParentalGate::kHoldSeconds + 0.1);
    EXPECT_FALSE(gateShows());
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "host: nothing to open for more games on the desktop"), logged.end());
}

TEST_F(DesktopHostTest, DefaultPagesAreTheOnesShippedUnlessTheEnvironmentNamesOthers) {
    ::unsetenv("TOVALUNE_POLICY_URL");
    ::unsetenv("TOVALUNE_MORE_GAMES_URL");
    std::string url = DesktopHost::defaultPolicyUrl(stage.context().assets);
    ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    EXPECT_EQ(DesktopHost::defaultMoreGamesUrl(), "");
    ::setenv("TOVALUNE_POLICY_URL", "https://example.org/privacy", 1);
    ::setenv("TOVALUNE_MORE_GAMES_URL", kMoreGames, 1);
    // The variables are read at each call and not remembered from the first, so the new values
    // show at once. They are cleared before and after so that neither the outer environment nor
    // this test affects other results.
    EXPECT_EQ(DesktopHost::defaultPolicyUrl(stage.context().assets), "https://example.org/privacy");
    EXPECT_EQ(DesktopHost::defaultMoreGamesUrl(), kMoreGames);
    ::unsetenv("TOVALUNE_POLICY_URL");
    ::unsetenv("TOVALUNE_MORE_GAMES_URL");
}

}  // namespace
