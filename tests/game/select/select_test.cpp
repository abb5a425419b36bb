/*
 * Opens the street scene at a stored stop number and plays it with scripted taps, swipes and back
 * keys, then checks the node tree and the trace of sounds and stored settings. Helpers look nodes
 * up afresh by picture, type or tag, so the tests hold no pointers into the game. The buttons
 * exist only some time after opening, so a test opens the street, waits with untilGoShows(), sends
 * input, and follows a ride to its end with ride(). The field opened links the first two steps: it
 * must hold the opening time before untilGoShows() is called.
 */
#include <cmath>
#include <string>

#include "../GameFixture.h"
#include "engine/scene/ImageButton.h"

namespace {

using engine::Node;

// Points a finger can use away from every button: the sky over the street.
constexpr float kSkyX = 400, kSkyY = 440;

class StreetTest : public test::GameFixture {
protected:
    // The trace is cleared after setScene() and before the scene opens, so stores() lists what the
    // street wrote and not this setup. The time is also taken before opening, so it includes the
    // street's first frame.
    void openStreet(int stored) {
        GameApp::setScene(stored);
        trace.clear();
        opened = stage.time();
        open(SceneId::Select);
    }
    Node* street() const { return nodesShowing("selectmap/manhome.png").at(0)->parent(); }
    Node* car() const { return nodesShowing("selectmap/thanoto.png").at(0); }
    Node* wheel() const { return nodesShowing("selectmap/oto_lop2.png").at(0); }
    // The driver is matched by the start of its file name, since rfind(prefix, 0) == 0 means
    // "begins with". Returns null when no child of the car matches.
    Node* driver() const {
        for (auto* n : car()->children())
            if (n->shownFile().rfind("selectmap/1_0", 0) == 0) return n;
        return nullptr;
    }
    // The type name is tested first because static_cast checks nothing at run time. Returns the
    // first match, or null when there is none, as before the buttons are created.
    engine::ImageButton* button(const std::function<bool(Node*)>& which) const {
        auto found = findNodes([&](Node* n) { return n->typeName() == std::string("ImageButton") && which(n); });
        return found.empty() ? nullptr : static_cast<engine::ImageButton*>(found.front());
    }
    engine::ImageButton* goButton() const {
        return button([](Node* n) { return n->shownFile() == "selectmap/btngoplay.png"; });
    }
    engine::ImageButton* nextArrow() const {
        return button([](Node* n) { return n->tag() == 1; });
    }
    engine::ImageButton* prevArrow() const {
        return button([](Node* n) { return n->tag() == 2; });
    }
    float streetX() const { return street()->position().x; }

    // Runs frames until the Go button shows; the time since the street opened, or -1.
    double untilGoShows() {
        // The limit is 10 seconds counted from opened, so a stale value there makes this return -1
        // without running a frame.
        while (stage.time() < opened + 10) {
            if (goButton() && goButton()->isShown()) return stage.time() - opened;
            frames(1);
        }
        return -1;
    }
    // Runs one ride to its end, checking every frame that the buttons stay hidden and the
    // driver runs one animation. Returns the ride's length in seconds.
    double ride() {
        double start = stage.time();
        // Call this straight after the input that starts a ride. If no ride started, Go is still
        // shown, the loop body never runs and the result is 0 with no failure, so callers also
        // check the street's position or the stored number. The 5 second cap ends a ride that
        // never finishes.
        while (stage.time() - start < 5 && !goButton()->isShown()) {
            EXPECT_FALSE(nextArrow()->isShown());
            EXPECT_FALSE(prevArrow()->isShown());
            EXPECT_TRUE(driver()->isShown());
            // A second animation started on top of the first would make this count 2.
            EXPECT_EQ(driver()->actionCount(), 1u);
            frames(1);
        }
        return stage.time() - start;
    }
    // Entries come in the order they were traced, each like "settings NUMSCEBE=3", so back() is
    // the latest stop.
    std::vector<std::string> stores() const { return traced("settings NUMSCEBE"); }
    void swipeLeft() { run("drag 400 440 399 440 0.1"); }

    // Stage time at which the street opened. A test that reaches the street without openStreet()
    // must set it itself.
    double opened = 0;
};

// Works for any parameter type with a stored member and gives names such as "stored3". Names must
// be unique within a suite, so each stored number can have only one row there.
template <class P>
std::string storedName(const ::testing::TestParamInfo<P>& info) {
    return "stored" + std::to_string(info.param.stored);
}

// What the street does from opening until its buttons come up, by the stored number.
struct Opening {
    int stored;
    // The street's x in the first frame and once the buttons are up. It grows more negative as the
    // car rides forward.
    float start, end;
    // Seconds from opening until Go shows.
    double buttonsAfter;
    bool prev, next;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct.
void PrintTo(const Opening& o, std::ostream* os) { *os << "stored " << o.stored; }

class StreetOpening : public StreetTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(StreetOpening, RidesFromTheBuildingBeforeTheStoredOne) {
    const Opening o = GetParam();
    openStreet(o.stored);
    frames(1);
    EXPECT_EQ(streetX(), o.start);
    EXPECT_EQ(goButton(), nullptr);
    tap(kSkyX, kSkyY);  // nothing listens before the buttons exist
    EXPECT_NEAR(untilGoShows(), o.buttonsAfter, 0.05);
    EXPECT_EQ(streetX(), o.end);
    EXPECT_TRUE(stores().empty());  // the opening ride stores nothing
    EXPECT_EQ(prevArrow()->isShown(), o.prev);
    EXPECT_EQ(nextArrow()->isShown(), o.next);
    EXPECT_FALSE(driver()->isShown());
}

// Stop 0 has no building before it, so its buttons come after 1.0 s; the others add a 2.3 s ride,
// giving 3.3 s. There is no row for 2, because paging goes from 1 straight to 3.
INSTANTIATE_TEST_SUITE_P(Stored, StreetOpening,
                         ::testing::Values(Opening{0, 0, 0, 1.0, false, true}, Opening{1, 0, -600, 3.3, true, true},
                                           Opening{3, -600, -1140, 3.3, true, true}, Opening{4, -1140, -1560, 3.3, true, false}),
                         storedName<Opening>);

TEST_F(StreetTest, OpeningVoicesThenTheLoopedTrack) {
    openStreet(1);
    seconds(4);
    // The whole list is compared, so an extra track or a changed order fails too.
    EXPECT_EQ(traced("music"), (std::vector<std::string>{"music play amthanh/chooselevel/go.mp3 once",
                                                         "music play amthanh/chooselevel/Clickarrowtochoosetheshop.mp3 once",
                                                         "music play amthanh/gamebg.mp3 loop"}));
    EXPECT_NEAR(timeOf("Clickarrowtochoosetheshop"), 1.5, 0.02);
    EXPECT_NEAR(timeOf("gamebg"), 3.2, 0.02);
    EXPECT_TRUE(wasTraced("host hideAdMod"));
}

TEST_F(StreetTest, StreetHoldsTheTreesLeavesAndDriftingClouds) {
    openStreet(0);
    frames(1);
    EXPECT_EQ(nodesShowing("selectmap/caycoi.png").size(), 2u);
    auto leaves = findNodes([](Node* n) { return n->shownFile().rfind("selectmap/la", 0) == 0; });
    EXPECT_EQ(leaves.size(), 50u);  // ten for each of the five trees, none for the flower pot
    // As children of the street the leaves scroll with it, and their positions are in the street's
    // coordinates.
    for (auto* leaf : leaves) EXPECT_EQ(leaf->parent(), street());
    // A tree stands with its left edge where the street puts it.
    Node* tree = nodesShowing("selectmap/caycoi4.png").at(0);
    EXPECT_FLOAT_EQ(tree->position().x - tree->contentSize().width / 2, 34);
    Node* cloud = nodesShowing("selectmap/may1.png").at(0);
    float x0 = cloud->position().x;
    seconds(1);
    EXPECT_NEAR(cloud->position().x - x0, 2700.0 / 10, 2);  // crosses 2700 points in 10 s
    EXPECT_NE(tree->rotation(), 0);
}

TEST_F(StreetTest, LeavesSpreadOverTheTreeAndFallFromTheirDrawnHeights) {
    // The first tree draws three values a leaf: picture, start height, fall time.
    stage.random().feed({51, 0, 0, 50, 99, 29});
    openStreet(0);
    Node* tree = nodesShowing("selectmap/caycoi4.png").at(0);
    const float w = tree->contentSize().width, h = tree->contentSize().height;
    auto leaves = findNodes([](Node* n) { return n->shownFile().rfind("selectmap/la", 0) == 0; });
    ASSERT_GE(leaves.size(), 2u);
    EXPECT_EQ(leaves[0]->shownFile(), "selectmap/la2.png");
    EXPECT_EQ(leaves[1]->shownFile(), "selectmap/la1.png");
    EXPECT_FLOAT_EQ(leaves[0]->position().x, 34);
    // Leaves stand a tenth of the tree's width apart, starting from its left edge at 34.
    EXPECT_FLOAT_EQ(leaves[1]->position().x, 34 + w / 10);
    EXPECT_FLOAT_EQ(leaves[0]->position().y, 90 + h / 2);
    // The height draw adds hundredths of half the tree's height: 0 gives h / 2 and 99 gives h / 2
    // * 1.99.
    EXPECT_FLOAT_EQ(leaves[1]->position().y, 90 + h / 2 * 1.99f);
    // The first leaf falls in 3 s, then starts again at 80 % of the tree's height.
    seconds(3);
    frames(1);
    // One frame into the second fall, the leaf has dropped 1/180 of its path, as 3 s at 60 frames
    // a second is 180 frames. For a tree 300 high it starts 240 up and has fallen about 1.33.
    EXPECT_NEAR(leaves[0]->position().y, 90 + 0.8 * h - (0.8 * h) / 3 / 60, 0.5);
}

TEST_F(StreetTest, ArrowsPageOverTheFruitShopAndStoreBeforeTheRide) {
    openStreet(1);
    untilGoShows();
    tap(730, 240);
    // The number is stored by the tap itself, before the ride has run.
    EXPECT_EQ(stores(), std::vector<std::string>{"settings NUMSCEBE=3"});
    EXPECT_NEAR(ride(), 2.3, 0.05);
    EXPECT_EQ(streetX(), -1140);
    EXPECT_EQ(goButton()->position(), engine::Vec2(340, 174));
    EXPECT_TRUE(prevArrow()->isShown());
    EXPECT_TRUE(nextArrow()->isShown());

    tap(70, 240);
    EXPECT_EQ(stores().back(), "settings NUMSCEBE=1");
    ride();
    EXPECT_EQ(streetX(), -600);
    EXPECT_EQ(goButton()->position(), engine::Vec2(310, 174));
}

TEST_F(StreetTest, SwipeLeftPagesForwardAndAPlainTapPagesBack) {
    openStreet(0);
    untilGoShows();
    swipeLeft();  // by a single point
    EXPECT_EQ(stores(), std::vector<std::string>{"settings NUMSCEBE=1"});
    ride();
    EXPECT_EQ(streetX(), -600);
    // A drag to the right pages back, just as a tap without movement does further down.
    run("drag 300 440 600 440 0.2");  // to the right
    EXPECT_EQ(stores().back(), "settings NUMSCEBE=0");
    ride();
    EXPECT_EQ(streetX(), 0);
    EXPECT_FALSE(prevArrow()->isShown());

    tap(kSkyX, kSkyY);  // back from the home: nothing happens
    frames(30);
    // Still the two entries from the swipe and the drag; a page back from stop 0 would have added
    // a third.
    EXPECT_EQ(stores().size(), 2u);
    EXPECT_TRUE(goButton()->isShown());
    EXPECT_EQ(wheel()->actionCount(), 0u);

    swipeLeft();
    ride();
    tap(kSkyX, kSkyY);
    EXPECT_EQ(stores().back(), "settings NUMSCEBE=0");
}

TEST_F(StreetTest, NothingPagesForwardFromTheCosmeticsShop) {
    openStreet(4);
    untilGoShows();
    // Drops the sounds and settings of the opening, so the checks below see only what the swipe
    // causes.
    trace.clear();
    swipeLeft();
    frames(30);
    EXPECT_TRUE(stores().empty());
    EXPECT_TRUE(traced("effect").empty());
    EXPECT_EQ(streetX(), -1560);
    EXPECT_TRUE(goButton()->isShown());
    EXPECT_FALSE(driver()->isShown());
}

TEST_F(StreetTest, InputDuringTheScrollIsIgnored) {
    openStreet(1);
    untilGoShows();
    tap(730, 240);
    // Well inside the 2.3 s ride, so all four inputs below arrive while the street is moving.
    seconds(0.5);
    tap(730, 240);  // where the hidden arrows are
    tap(70, 240);
    swipeLeft();
    tap(kSkyX, kSkyY);
    ride();
    EXPECT_EQ(stores(), std::vector<std::string>{"settings NUMSCEBE=3"});
    EXPECT_EQ(streetX(), -1140);
    // Half a second more, so that a ride queued by the ignored input would show up as a changed
    // position.
    frames(30);
    EXPECT_EQ(streetX(), -1140);
}

TEST_F(StreetTest, WheelsAndDriverRunOnlyDuringRides) {
    openStreet(1);
    // The opening ride starts at 1.0 s, so this samples just before it and the next step, at 1.1
    // s, just after.
    seconds(0.9);
    EXPECT_EQ(wheel()->rotation(), 0);
    EXPECT_FALSE(driver()->isShown());
    seconds(0.2);
    float turning = wheel()->rotation();
    seconds(0.1);
    EXPECT_NEAR(wheel()->rotation() - turning, 50, 1);  // 500 degrees a second
    untilGoShows();
    float stopped = wheel()->rotation();
    seconds(1);
    EXPECT_EQ(wheel()->rotation(), stopped);
    EXPECT_EQ(driver()->actionCount(), 0u);

    for (int i = 0; i < 4; ++i) {
        // Even rounds go forward and odd ones back, so the car shuttles 1, 3, 1, 3, 1 and actions
        // left over from one ride would pile up in the next.
        tap(i % 2 ? 70 : 730, 240);
        ride();  // checks one driver animation every frame
        EXPECT_EQ(driver()->actionCount(), 0u);
        EXPECT_EQ(wheel()->actionCount(), 0u);
        EXPECT_FALSE(driver()->isShown());
    }
}

TEST_F(StreetTest, CarStaysMirroredAfterARideBackUntilARideForward) {
    openStreet(3);
    untilGoShows();
    EXPECT_EQ(car()->scaleX(), 1);
    tap(70, 240);
    EXPECT_EQ(car()->scaleX(), -1);
    // Flipping about the left edge would throw the car to the left of its place, so its x moves
    // from 20 to 360 together with the scale.
    EXPECT_EQ(car()->position(), engine::Vec2(360, 0));
    ride();
    seconds(2);
    EXPECT_EQ(car()->scaleX(), -1);
    EXPECT_EQ(car()->position(), engine::Vec2(360, 0));
    // Mirrored about its left edge, the car covers the stretch left of x = 360.
    EXPECT_NEAR(car()->worldBoundingBox().maxX(), 360, 0.01);
    tap(730, 240);
    EXPECT_EQ(car()->scaleX(), 1);
    EXPECT_EQ(car()->position(), engine::Vec2(20, 0));
}

TEST_F(StreetTest, FirstBackKeyRemovesTheHiddenDialogSilently) {
    const auto dialogs = [this] { return findNodes([](Node* n) { return n->typeName() == std::string("DialogScene"); }); };
    openStreet(1);
    frames(1);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_FALSE(dialogs()[0]->isShown());
    seconds(0.5);
    // The street opens with a hidden dialog already in the tree; this key press only takes it
    // away, without a sound.
    back();
    EXPECT_TRUE(dialogs().empty());
    back();  // the street does not hear the back key before its buttons exist
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(traced("effect").empty());

    untilGoShows();
    // With the hidden dialog gone and the buttons up, one press is enough to open a visible dialog
    // with its sound.
    back();
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play sounds/home/category_selection_1.mp3"});
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(dialogs()[0]->isShown());
    // The street under the dialog is frozen: an arrow does not page.
    tap(730, 240);
    seconds(0.5);
    EXPECT_TRUE(stores().empty());
    back();
    EXPECT_TRUE(dialogs().empty());
    tap(730, 240);
    EXPECT_EQ(stores(), std::vector<std::string>{"settings NUMSCEBE=3"});
}

TEST_F(StreetTest, WithButtonsUpTheSecondBackKeyOpensAVisibleDialog) {
    openStreet(0);
    untilGoShows();
    back();
    // No key was pressed during the opening, so the hidden dialog was still there and the first
    // press went to removing it.
    EXPECT_TRUE(traced("effect").empty());
    back();
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play sounds/home/category_selection_1.mp3"});
    auto shown = findNodes([](Node* n) { return n->typeName() == std::string("DialogScene") && n->isShown(); });
    EXPECT_EQ(shown.size(), 1u);
}

// The Go button at each stop: its place at the building's door and the voice it plays.
struct Stop {
    int stored;
    // Used both as the expected position of the button and as the point to tap.
    engine::Vec2 go;
    const char* voice;
};

void PrintTo(const Stop& s, std::ostream* os) { *os << "stored " << s.stored; }

class StreetGo : public StreetTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(StreetGo, AnnouncesThePlaceThenOpensTheLoadingScene) {
    const Stop s = GetParam();
    openStreet(s.stored);
    untilGoShows();
    EXPECT_EQ(goButton()->position(), s.go);
    trace.clear();
    tap(s.go.x, s.go.y);
    auto effects = traced("effect play");
    // Must stop the test on failure, since effects[0] is read next.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0], std::string("effect play ") + s.voice);
    EXPECT_EQ(runningScene(), "LoadingScene");
}

INSTANTIATE_TEST_SUITE_P(Stops, StreetGo,
                         ::testing::Values(Stop{0, {370, 174}, "amthanh/chooselevel/home.mp3"},
                                           Stop{1, {310, 174}, "amthanh/chooselevel/FoodMarket.mp3"},
                                           Stop{3, {340, 174}, "amthanh/chooselevel/toyshop.mp3"},
                                           Stop{4, {560, 174}, "amthanh/chooselevel/Cosmeticsshop.mp3"}),
                         storedName<Stop>);

TEST_F(StreetTest, GoVoiceFollowsTheNumberStoredByTheLastRide) {
    openStreet(0);
    untilGoShows();
    swipeLeft();
    ride();
    tap(310, 174);
    // The street was opened at 0, so a voice chosen from the opening number would be home.mp3
    // instead.
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play amthanh/chooselevel/FoodMarket.mp3"});
    EXPECT_EQ(runningScene(), "LoadingScene");
    EXPECT_EQ(GameApp::getScene(), 1);
}

TEST_F(StreetTest, FromTheMenuPlayButtonAlongTheWholeStreet) {
    // Starts from 3 so that a street standing at 0 later proves the menu replaced the stored
    // number.
    GameApp::setScene(3);
    open(SceneId::Menu);
    seconds(3);
    auto play =
        findNodes([](Node* n) { return n->typeName() == std::string("ImageButton") && n->shownFile() == "home/play.png"; });
    ASSERT_EQ(play.size(), 1u);
    const engine::Rect box = play[0]->worldBoundingBox();
    trace.clear();
    tap(box.x + box.width / 2, box.y + box.height / 2);
    seconds(1);
    ASSERT_EQ(runningScene(), "SelectScene");
    // openStreet() is not used here, so the opening time comes from the trace; without it
    // untilGoShows() would count from 0.
    opened = timeOf("scene SelectScene");
    untilGoShows();
    EXPECT_EQ(streetX(), 0);  // the menu stored the home

    // Forward with the arrows, back with swipes, each stop showing its building's Go button.
    struct Page {
        bool forward, swipe;
        int stored;
    };
    // Each page starts where the last one ended, so the order matters: from 0 the stops are 1, 3,
    // 4, 3, 1, 0, 1. The last page swipes forward, which leaves the car at stop 1 for the Go tap
    // after the loop.
    for (Page p : {Page{true, false, 1}, Page{true, false, 3}, Page{true, false, 4}, Page{false, true, 3}, Page{false, true, 1},
                   Page{false, true, 0}, Page{true, true, 1}}) {
        if (p.swipe) run(p.forward ? "drag 500 440 499 440 0.1" : "drag 300 440 600 440 0.2");
        else tap(p.forward ? 730 : 70, 240);
        ride();
        EXPECT_EQ(stores().back(), "settings NUMSCEBE=" + std::to_string(p.stored));
        EXPECT_EQ(GameApp::getScene(), p.stored);
    }
    tap(310, 174);
    EXPECT_EQ(traced("effect play").back(), "effect play amthanh/chooselevel/FoodMarket.mp3");
    EXPECT_EQ(runningScene(), "LoadingScene");
}

}  // namespace
