// The dressing room as it opens: the wardrobe rows from the pictures' widths, the bags, Mommy,
// the lamp, the buttons, the hint hand and the voices.
#include "RoomFixture.h"

namespace {

using engine::Vec2;

class RoomLayoutTest : public test::RoomFixture {};

// The first point is where the walk along the row starts, not where item 1 hangs: one step is
// added before each item.
struct RowCase {
    const char* row;
    int count;
    Vec2 first;
    float xFactor, yFactor;
    bool visibleAtStart;
};
// For a shirt 112 wide the step is 0.55 * 112 = 61.6 across and 12.5 up. From (-10, 326) that puts
// shirt 1 at (51.6, 338.5).
const RowCase kRows[] = {
    {"shirt", 5, {-10, 326}, 0.55f, 12.5f / 112, true},
    {"trousers", 6, {-10, 328}, 0.6f, 12.5f / 112, false},
    {"dress", 5, {-10, 328}, 0.6f, 12.5f / 112, false},
    {"shoe", 6, {-8, 103}, 0.55f, 16.0f / 112, true},
};

TEST_F(RoomLayoutTest, RowsClimbByTheirPicturesWidthsAndOverlapLeftOverRight) {
    openRoom();
    for (const RowCase& r : kRows) {
        // The point runs on from item to item, so a change in one picture's width moves every
        // later item in its row.
        Vec2 p = r.first;
        for (int n = 1; n <= r.count; ++n) {
            SCOPED_TRACE(std::string(r.row) + " " + std::to_string(n));
            const float w = sizeOf(itemFile(r.row, n)).width;
            p = p + Vec2{r.xFactor * w, r.yFactor * w};
            engine::Node* it = item(r.row, n);
            ASSERT_NE(it, nullptr);
            EXPECT_NEAR(it->position().x, p.x, 1e-3);
            EXPECT_NEAR(it->position().y, p.y, 1e-3);
            EXPECT_EQ(it->anchor(), (Vec2{0.5f, 1}));
            // Item 1 gets z 39, item 2 gets 38 and so on, which puts the left item over its right
            // neighbour.
            EXPECT_EQ(it->zOrder(), 40 - n);
            EXPECT_EQ(it->isVisible(), r.visibleAtStart);
        }
        // Nothing past the row's count.
        EXPECT_TRUE(roomPictures(itemFile(r.row, r.count + 1)).empty());
    }
    // Two rows of three, placed by hand. Their z of 26 is below the lowest wardrobe item, 40 - 6 =
    // 34.
    const Vec2 bags[] = {{480, 321}, {524, 308}, {568, 302}, {480, 218}, {524, 206}, {568, 203}};
    for (int n = 1; n <= 6; ++n) {
        engine::Node* bag = item("bag", n);
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->position(), bags[n - 1]);
        EXPECT_EQ(bag->anchor(), (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(bag->zOrder(), 26);
        EXPECT_TRUE(bag->isVisible());
    }
}

TEST_F(RoomLayoutTest, CategoryButtonsShowOneHangingRowAndLeaveShoesAndBags) {
    openRoom();
    // The three buttons sit in one line, 15 points apart, centred on (400, 45), under the corners.
    engine::Node* shirts = button("mapplay0/itemao.png");
    engine::Node* trousers = button("mapplay0/itemquan.png");
    engine::Node* dresses = button("mapplay0/itemvay.png");
    ASSERT_TRUE(shirts && trousers && dresses);
    EXPECT_NEAR(middle(trousers).x, 400, 1e-3);
    EXPECT_NEAR(middle(trousers).y, 45, 1e-3);
    EXPECT_NEAR(trousers->worldBoundingBox().minX() - shirts->worldBoundingBox().maxX(), 15, 1e-3);
    EXPECT_NEAR(dresses->worldBoundingBox().minX() - trousers->worldBoundingBox().maxX(), 15, 1e-3);
    EXPECT_EQ(shirts->parent()->zOrder(), 5);

    // Adds up the visible items and insists on none or all, so a half-shown row fails here even
    // where the caller expects it hidden.
    auto rowShown = [&](const char* row, int count) {
        int shown = 0;
        for (int n = 1; n <= count; ++n) shown += item(row, n)->isVisible();
        EXPECT_TRUE(shown == 0 || shown == count) << row;
        return shown == count;
    };
    struct Step {
        int tag;
        bool shirts, trousers, dresses;
    };
    // Dresses come twice in a row because a second tap on the category already shown must leave it
    // shown, not switch it off.
    const Step steps[] = {{2, false, true, false}, {3, false, false, true}, {1, true, false, false},
                          {3, false, false, true}, {3, false, false, true}, {2, false, true, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tag);
        trace.clear();
        tapCategory(s.tag);
        EXPECT_EQ(traced("effect play amthanh/buttonclick.mp3").size(), 1u);
        EXPECT_EQ(rowShown("shirt", 5), s.shirts);
        EXPECT_EQ(rowShown("trousers", 6), s.trousers);
        EXPECT_EQ(rowShown("dress", 5), s.dresses);
        EXPECT_TRUE(rowShown("shoe", 6));
        EXPECT_TRUE(rowShown("bag", 6));
        // A category tap must not also pick a piece of clothing.
        EXPECT_FALSE(wasTraced("log LOG"));
    }
}

// The stored values describe a dressed Mommy in state 2, but the room opens in the plain outfit
// with the first picture of each kind.
TEST_F(RoomLayoutTest, MommyStandsInThePlainOutfitWhateverIsStored) {
    GameApp::setInt("state", 2);
    GameApp::setInt("idao", 3);
    GameApp::setInt("idvay", 4);
    GameApp::setInt("idgiay", 5);
    GameApp::setInt("idtui", 6);
    openRoom();
    // The positions below are written without the room's offset. The shirt at (640, 286) must
    // stand at (670, 261).
    const Vec2 shift{30, -25};
    struct Worn {
        const char* file;
        Vec2 at;  // before the room's shift
        bool visible;
    };
    const Worn clothes[] = {{"character/ao_1.png", {640, 286}, true},
                            {"character/vaydon.png", {654, 210}, true},
                            {"character/vay_1.png", {650, 250}, false},
                            {"character/giay_1.png", {663, 64}, true},
                            {"character/tui_1.png", {658, 352}, true}};
    for (const Worn& c : clothes) {
        engine::Node* n = worn(c.file);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->position(), c.at + shift) << c.file;
        EXPECT_EQ(n->isVisible(), c.visible) << c.file;
    }
    // The trousers wait hidden under the flying copy's first picture.
    auto trousers = findNodes(
        [&](engine::Node* n) { return n->parent() == room() && n->shownFile() == "character/quan_1.png" && n->zOrder() == 23; });
    ASSERT_EQ(trousers.size(), 1u);
    // Both the trousers and the flying copy are hidden at first. They are told apart by z order,
    // 23 for the trousers and 50 for the copy.
    EXPECT_FALSE(trousers[0]->isVisible());
    EXPECT_EQ(trousers[0]->position(), (Vec2{651, 264} + shift));
    // The room's pose: no stroller or shadow, the left forearm turned, only the right upper arm.
    for (const char* gone :
         {"character/xedaymattrong.png", "character/xedaymatngoai.png", "character/shadow-mama.png", "character/khuutayphai.png"})
        EXPECT_TRUE(roomPictures(gone).empty()) << gone;
    EXPECT_FLOAT_EQ(one("character/khuutaytrai.png")->rotation(), -25);
    EXPECT_EQ(one("character/baptayphai.png")->zOrder(), 20);
    EXPECT_EQ(roomPictures("character/bantay.png").size(), 1u);

    engine::Node* copy = flyingItem();
    ASSERT_NE(copy, nullptr);
    // The copy exists from the moment the room opens, hidden until an item is tapped.
    EXPECT_FALSE(copy->isVisible());
}

TEST_F(RoomLayoutTest, LampFlickersAndTheFixturesStandInPlace) {
    openRoom();
    struct Fixture {
        const char* file;
        Vec2 at;
        int z;
    };
    for (const Fixture& f : {Fixture{"mapplay0/chotden.png", {167, 410}, 23}, Fixture{"mapplay0/chotganden.png", {182, 411}, 25},
                             Fixture{"mapplay0/xaophoi.png", {180, 354}, 25}}) {
        engine::Node* n = one(f.file);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->position(), f.at) << f.file;
        EXPECT_EQ(n->zOrder(), f.z) << f.file;
    }
    engine::Node* background = one("mapplay0/background.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->zOrder(), -1);
    EXPECT_EQ(background->worldBoundingBox().minX(), 0);
    EXPECT_EQ(background->worldBoundingBox().minY(), 0);

    // The tube takes turns between its two pictures every 0.4 s, for as long as the room lives.
    engine::Node* tube = one("mapplay0/dentuyp.png");
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->position(), (Vec2{182, 411}));
    EXPECT_EQ(tube->zOrder(), 25);
    const char* expected[] = {"mapplay0/dentuyp.png", "mapplay0/dentuyp1.png"};
    // The tube is looked up once, before this loop, because its file name changes. Sampling in the
    // middle of each 0.4 s turn, at 0.2 s, 0.6 s and so on, keeps clear of the moment of change.
    // Sixty turns cover 24 s.
    for (int i = 0; i < 60; ++i) {
        seconds(0.2);  // half way into frame i
        EXPECT_EQ(tube->shownFile(), expected[i % 2]) << i;
        seconds(0.2);
    }
    // The size must still hold after all those picture changes.
    EXPECT_EQ(tube->contentSize().width, 326);
    EXPECT_EQ(tube->contentSize().height, 75);
}

TEST_F(RoomLayoutTest, HintHandVisitsTheThirdTrousersShoeAndBagAndGoes) {
    openRoom();
    // Matched by prefix so that the hand is found whichever of its numbered pictures is showing.
    auto hands = [&] {
        engine::Node* r = room();
        return findNodes([&](engine::Node* n) { return n->parent() == r && startsWith(n->shownFile(), "utity/handClick_"); });
    };
    // Hanging items and shoes are placed by their top edge, so half the height is taken off to
    // reach the middle: a picture 100 high at y 360 gives 310. Bags are already placed by their
    // middle.
    auto middleOfHung = [&](const char* row) {
        engine::Node* n = item(row, 3);
        return n->position() - Vec2{0, n->contentSize().height / 2};
    };
    struct Stop {
        double at;
        Vec2 where;
    };
    // The times stand 0.1 s on either side of the moves at 2 s and 4 s, and 0.1 s before the hand
    // goes at 6 s. It visits the third trousers although that row is hidden.
    const Stop stops[] = {{0, middleOfHung("trousers")}, {1.9, middleOfHung("trousers")},   {2.1, middleOfHung("shoe")},
                          {3.9, middleOfHung("shoe")},   {4.1, item("bag", 3)->position()}, {5.9, item("bag", 3)->position()}};
    double now = 0;
    for (const Stop& s : stops) {
        // Stop times count from the opening, so only the difference is waited: 1.9 s, then 0.2 s,
        // then 1.8 s.
        seconds(s.at - now);
        now = s.at;
        auto found = hands();
        ASSERT_EQ(found.size(), 1u) << s.at;
        EXPECT_EQ(found[0]->position(), s.where) << s.at;
        EXPECT_EQ(found[0]->anchor(), (Vec2{1, 1}));
        EXPECT_FLOAT_EQ(found[0]->scaleX(), 0.6f);
        // Above the flying copy's 50, so the hand is drawn over it.
        EXPECT_EQ(found[0]->zOrder(), 55);
        EXPECT_TRUE(found[0]->isVisible());
    }
    seconds(6.1 - now);
    EXPECT_TRUE(hands().empty());
}

TEST_F(RoomLayoutTest, BannerVoicesThenTheLoopedTrack) {
    openRoom();
    EXPECT_EQ(traced("host showAdMod").size(), 1u);
    // Long enough to pass the last start at 7.2 s. The full list is compared, so an extra or
    // repeated track would fail too.
    seconds(10);
    const std::vector<std::string> music = {
        "music play amthanh/level1/Hi!LetschoosebestdressforMommygoingout.Clicktochoose.mp3 once",
        "music play amthanh/level1/LetsgoshoppingwithMommy.mp3 once",
        "music play amthanh/bgs/scene-1.mp3 loop",
    };
    EXPECT_EQ(traced("music play"), music);
    // Drops the 11 characters of "music play ", leaving the file name and its play mode for the
    // time lookup.
    EXPECT_NEAR(timeOf(music[0].substr(11)), 0.0, 0.02);
    EXPECT_NEAR(timeOf(music[1].substr(11)), 5.5, 0.02);
    EXPECT_NEAR(timeOf(music[2].substr(11)), 7.2, 0.02);
}

}  // namespace
