// Choosing clothes in the dressing room: what a tap picks, the flight onto Mommy, each landing
// with its stored values and burst, the corner buttons and the back key.
#include <cmath>

#include "RoomFixture.h"
#include "character/MommyRig.h"

namespace {

using engine::Node;
using engine::Vec2;

// Choices here go through the screen: a category tap if the row needs one, then a tap on an opaque
// spot. Results are read back from the trace of settings writes and from Mommy's own pictures.
class RoomChoosingTest : public test::RoomFixture {
protected:
    // Shows the row's category if it has one, taps a spot only item `n` covers and lets it land.
    void choose(const std::string& row, int n) {
        // Shoes and bags have no category button because they stay on show, so those rows fall
        // through to the tap.
        if (row == "shirt") tapCategory(1);
        if (row == "trousers") tapCategory(2);
        if (row == "dress") tapCategory(3);
        tapOnly({item(row, n)});
        // The flight takes 1 s, and values and pictures change only on landing. With a shorter
        // wait the next tap would still be ignored.
        seconds(1.1);
    }
    // Settings writes traced since the trace was last cleared.
    std::vector<std::string> writes() const { return traced("settings "); }
    struct Outfit {
        bool shirt, dress, trousers, plainSkirt;
    };
    // The underscore in "character/vay_" keeps the dress apart from the plain skirt,
    // "character/vaydon.png". That matters because worn() expects exactly one match for its
    // prefix.
    void expectOutfit(const Outfit& o) {
        EXPECT_EQ(worn("character/ao_")->isVisible(), o.shirt);
        EXPECT_EQ(worn("character/vay_")->isVisible(), o.dress);
        EXPECT_EQ(worn("character/quan_")->isVisible(), o.trousers);
        EXPECT_EQ(worn("character/vaydon.png")->isVisible(), o.plainSkirt);
    }
};

// One landing: the item tapped, the exact settings writes in order, and which of the four garments
// must show afterwards.
struct LandingCase {
    const char* row;
    int item;
    std::vector<std::string> writes;
    const char* wornPrefix;  // Mommy's picture that changes
    float lift;              // the flight ends this share of the worn picture's height above it
    bool shirt, dress, trousers, plainSkirt;
};

// Trousers store state 1 and a dress stores state 2. A shirt put on over the opening outfit writes
// no state, so the plain skirt stays. Shoes and bags leave the garments alone.
const LandingCase kLandings[] = {
    {"trousers", 3, {"settings state=1", "settings idquan=3", "settings flush"}, "character/quan_", 0, true, false, true, false},
    {"shoe", 5, {"settings idgiay=5", "settings flush"}, "character/giay_", 0.5f, true, false, false, true},
    {"bag", 2, {"settings idtui=2", "settings flush"}, "character/tui_", -0.5f, true, false, false, true},
    {"bag", 6, {"settings idtui=6", "settings flush"}, "character/tui_", -0.5f, true, false, false, true},
    {"shirt", 4, {"settings idao=4", "settings flush"}, "character/ao_", 0.5f, true, false, false, true},
    {"dress", 2, {"settings state=2", "settings idvay=2", "settings flush"}, "character/vay_", 0.5f, false, true, false, false},
};

class RoomLandingTest : public RoomChoosingTest, public ::testing::WithParamInterface<LandingCase> {};

// Runs one flight from tap to burst. It samples the copy at 0.5 s and 0.75 s, looks just after the
// landing at about 1.05 s, and again 0.7 s later.
TEST_P(RoomLandingTest, FliesTheWornPictureOntoMommyStoresItAndBursts) {
    const LandingCase& c = GetParam();
    {
        openRoom();
        // Trousers and dresses are hidden when the room opens, so their row must be shown before
        // there is anything to tap.
        if (std::string(c.row) == "trousers") tapCategory(2);
        if (std::string(c.row) == "dress") tapCategory(3);
        Node* tapped = item(c.row, c.item);
        ASSERT_NE(tapped, nullptr);
        // Found before the tap, and the same node is checked after the landing: the room changes
        // the picture this node shows.
        Node* mommys = worn(c.wornPrefix);
        ASSERT_NE(mommys, nullptr);
        const std::string wornFile = std::string(c.wornPrefix) + std::to_string(c.item) + ".png";
        // Bags hang from their own spot on Mommy: the long-strapped bags 3 and 6 lower and further right.
        const bool bag = std::string(c.row) == "bag";
        // For clothes and shoes the spot is where Mommy's picture already sits, and the landing
        // must not move it. A bag's spot depends on its number, so bag 6 goes to (703, 269) and
        // bag 2 to (688, 327).
        const Vec2 spot = bag ? (c.item == 3 || c.item == 6 ? Vec2{703, 269} : Vec2{688, 327}) : mommys->position();
        const Vec2 start = tapped->position();
        // The height comes from the new file, since Mommy still shows the old one. For a bag
        // picture 100 high at spot y 327, the lift of -0.5 gives y 277. The copy is held by its
        // middle, so its top edge ends at 327.
        const Vec2 target = spot + Vec2{0, c.lift * sizeOf(wornFile).height};

        trace.clear();
        tapOnly({tapped});
        // The logged index counts from zero, so item 3 logs 2.
        EXPECT_EQ(traced("log LOG"), std::vector<std::string>{"log LOG " + std::to_string(c.item - 1)});
        EXPECT_EQ(traced("effect play amthanh/level1/").size(), 1u);
        Node* copy = flyingItem();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isVisible());
        EXPECT_EQ(copy->shownFile(), wornFile);
        // The copy has the same anchor as the wardrobe item it leaves, so it can start at that
        // item's position without a jump.
        EXPECT_EQ(copy->anchor(), (bag ? Vec2{0.5f, 0.5f} : Vec2{0.5f, 1}));
        // A straight line at an even pace, 1 s long.
        for (double at : {0.5, 0.75}) {
            // The waits add up: 0.5 s for the first sample, then 0.25 s more to reach 0.75 s.
            seconds(at - (at == 0.5 ? 0 : 0.5));
            const Vec2 d = target - start, off = copy->position() - start;
            const float len2 = d.x * d.x + d.y * d.y;
            // Projects the distance flown onto the whole path, as a share of its length. With d =
            // (400, 0) and off = (200, 0) this is 80000 / 160000 = 0.5.
            const float along = (off.x * d.x + off.y * d.y) / len2;
            // The cross product divided by the path's length is the distance from the straight
            // line, which may be at most half a point.
            EXPECT_NEAR(std::abs(off.x * d.y - off.y * d.x) / std::sqrt(len2), 0, 0.5) << at;
            EXPECT_GE(along, at - 0.01) << at;
            EXPECT_LE(along, at + 0.05) << at;
        }
        // Nothing is stored and no success sound plays while the copy is still in the air.
        EXPECT_TRUE(writes().empty());
        EXPECT_FALSE(wasTraced("amthanh/success.mp3"));

        // 0.5 + 0.25 + 0.3 = 1.05 s, just past the landing and early enough to catch the burst.
        seconds(0.3);
        // The copy is hidden, not removed, so the pointer taken during the flight can still be
        // read here.
        EXPECT_FALSE(copy->isVisible());
        EXPECT_EQ(writes(), c.writes);
        EXPECT_EQ(mommys->shownFile(), wornFile);
        EXPECT_TRUE(mommys->isVisible());
        expectOutfit({c.shirt, c.dress, c.trousers, c.plainSkirt});
        EXPECT_EQ(mommys->position(), spot);
        // Mommy's bag hangs by its top edge. This matches the flight's end, where the copy's
        // middle is half a height below the spot.
        if (bag) {
            EXPECT_EQ(mommys->anchor(), (Vec2{0.5f, 1}));
        }
        // The burst over the changed picture, with the success sound; gone 0.7 s after the landing.
        EXPECT_EQ(traced("effect play amthanh/success.mp3").size(), 1u);
        auto found = bursts();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->parent(), room());
        EXPECT_EQ(found[0]->zOrder(), 35);
        EXPECT_EQ(found[0]->position(), mommys->position());
        seconds(0.7);
        EXPECT_TRUE(bursts().empty());
    }
}

// GoogleTest builds a new fixture for each table row, so no landing starts from the outfit of the
// one before.
INSTANTIATE_TEST_SUITE_P(Rows, RoomLandingTest, ::testing::ValuesIn(kLandings));

// A dress hides the trousers but the room remembers them, and the next shirt shows them again.
// That shirt therefore also writes state 1, unlike a shirt chosen over the plain skirt.
TEST_F(RoomChoosingTest, ShirtAfterDressBringsBackTheTrousersWornBefore) {
    GameApp::setInt("idquan", 5);  // from an earlier visit: this visit starts in trousers 1
    openRoom();
    choose("dress", 4);
    expectOutfit({false, true, false, false});
    trace.clear();
    choose("shirt", 2);
    EXPECT_EQ(writes(), (std::vector<std::string>{"settings state=1", "settings idao=2", "settings flush"}));
    expectOutfit({true, false, true, false});
    // The picture comes from this visit, not from the store: idquan is 5, yet trousers 1 return.
    EXPECT_EQ(worn("character/quan_")->shownFile(), "character/quan_1.png");

    // The same path after trousers were really chosen: the dress covers number 6 and the shirt
    // must bring back 6.
    choose("trousers", 6);
    choose("dress", 1);
    trace.clear();
    choose("shirt", 5);
    EXPECT_EQ(writes(), (std::vector<std::string>{"settings state=1", "settings idao=5", "settings flush"}));
    expectOutfit({true, false, true, false});
    EXPECT_EQ(worn("character/quan_")->shownFile(), "character/quan_6.png");
    EXPECT_EQ(worn("character/ao_")->shownFile(), "character/ao_5.png");
    EXPECT_EQ(GameApp::getInt("state", 0), 1);
}

TEST_F(RoomChoosingTest, TapOnAHiddenRowsPlacePicksTheVisibleShirtThere) {
    openRoom();
    Node* hidden = item("trousers", 3);
    ASSERT_FALSE(hidden->isVisible());
    const Vec2 at = middle(hidden);
    // The first shirt, from shirt 1 on, that covers the spot.
    int expected = 0;
    // Counting down lets the lowest number win. If shirts 2 and 3 both cover the spot, 3 is set
    // first and 2 then replaces it.
    for (int n = 5; n >= 1; --n)
        if (item("shirt", n)->boundingBox().contains(at)) expected = n;
    ASSERT_NE(expected, 0) << "the shirts row covers the trousers' place";
    trace.clear();
    // A plain tap, because the point is fixed by the hidden trousers and tapOnly would search for
    // a spot of its own.
    tap(at.x, at.y);
    EXPECT_EQ(traced("log LOG"), std::vector<std::string>{"log LOG " + std::to_string(expected - 1)});
    EXPECT_EQ(flyingItem()->shownFile(), "character/ao_" + std::to_string(expected) + ".png");
    seconds(1.1);
    EXPECT_FALSE(worn("character/quan_")->isVisible());
    EXPECT_EQ(writes(), (std::vector<std::string>{"settings idao=" + std::to_string(expected), "settings flush"}));
}

// Category 0 means the row has no button and is already on show, as with the shoes.
struct OverlapCase {
    const char* row;
    int category;
    int lower;   // the spot is in items lower and lower + 1 only
    int picked;  // the item that flies
};
// Where two items are both opaque, the one drawn on top flies: in the hanging rows and the shoes
// the lower number. (The bags meet nowhere opaque in this art; the picking table covers them.)
const OverlapCase kOverlaps[] = {{"trousers", 2, 2, 2}, {"shirt", 1, 3, 3}, {"dress", 3, 1, 1}, {"shoe", 0, 4, 4}};

class RoomOverlapTest : public RoomChoosingTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(RoomOverlapTest, OverlappingItemsGiveTheOneDrawnOnTop) {
    const OverlapCase& c = GetParam();
    {
        openRoom();
        if (c.category) tapCategory(c.category);
        trace.clear();
        // The spot must be opaque in both pictures and outside the box of any other visible item,
        // so just these two compete. Trousers 2 and 3 have z 38 and 37, so 2 flies and index 1 is
        // logged.
        tapOnly({item(c.row, c.lower), item(c.row, c.lower + 1)});
        EXPECT_EQ(traced("log LOG"), std::vector<std::string>{"log LOG " + std::to_string(c.picked - 1)});
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RoomOverlapTest, ::testing::ValuesIn(kOverlaps));

// While a copy flies, taps on items are dropped, not kept for later: after the landing only the
// shirt has been stored. Changing the row in mid-flight does not stop the flight either.
TEST_F(RoomChoosingTest, TapsWaitForTheFlightButTheCategoryButtonsDoNot) {
    openRoom();
    trace.clear();
    tapOnly({item("shirt", 2)});
    seconds(0.3);
    tapOnly({item("shoe", 1)});
    tapOnly({item("bag", 4)});
    EXPECT_EQ(traced("log LOG"), std::vector<std::string>{"log LOG 1"});
    EXPECT_EQ(traced("effect play amthanh/level1/").size(), 1u);
    tapCategory(2);
    EXPECT_TRUE(item("trousers", 1)->isVisible());
    EXPECT_FALSE(item("shirt", 1)->isVisible());
    // 0.3 + 0.8 = 1.1 s since the shirt was tapped, so it has landed although its row is now
    // hidden.
    seconds(0.8);
    EXPECT_EQ(writes(), (std::vector<std::string>{"settings idao=2", "settings flush"}));
    EXPECT_EQ(worn("character/ao_")->shownFile(), "character/ao_2.png");
    // Landed: taps work again.
    tapOnly({item("shoe", 1)});
    EXPECT_EQ(traced("log LOG").size(), 2u);
}

TEST_F(RoomChoosingTest, TapOverTwoRowsFliesOnlyTheOneDrawnOnTop) {
    openRoom();
    // The rows do not meet in this room's art, so a bag is hung over the first shirt, which is
    // drawn over it.
    Node* shirt = item("shirt", 1);
    Node* bag = item("bag", 2);
    // The shirt is placed by its top edge and the bag by its middle, so the bag's middle lies 20
    // points below the shirt's top. Shirt 1 has z 39 against the bag's 26.
    bag->setPosition(shirt->position() - Vec2{0, 20});
    trace.clear();
    tapOnly({shirt, bag});
    EXPECT_EQ(traced("log LOG"), (std::vector<std::string>{"log LOG 0"}));
    EXPECT_EQ(traced("effect play amthanh/level1/").size(), 1u);
    EXPECT_EQ(flyingItem()->shownFile(), "character/ao_1.png");
    seconds(1.1);
    EXPECT_EQ(writes(), (std::vector<std::string>{"settings idao=1", "settings flush"}));
    // The bag underneath must not be taken as well, so Mommy keeps the bag she opened with.
    EXPECT_EQ(worn("character/tui_")->shownFile(), "character/tui_1.png");
    EXPECT_EQ(traced("effect play amthanh/success.mp3").size(), 1u);
    EXPECT_EQ(bursts().size(), 1u);
    EXPECT_FALSE(flyingItem()->isVisible());
}

TEST_F(RoomChoosingTest, PraiseVoiceByTheRandomDraw) {
    struct Case {
        uint32_t r;
        const char* voice;
    };
    // The values sit on both sides of the steps at 30/31 and 60/61. The larger ones fit a
    // remainder by 100: 199 acts as 99 and gives "Great!", 100 acts as 0 and gives "Sonice!".
    const Case cases[] = {{61, "Great!"},       {199, "Great!"}, {60, "Sobeautiful!"},
                          {31, "Sobeautiful!"}, {30, "Sonice!"}, {100, "Sonice!"}};
    openRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        trace.clear();
        stage.random().feed({c.r});
        tapOnly({item("shoe", 1)});
        EXPECT_EQ(traced("effect play amthanh/level1/"),
                  std::vector<std::string>{std::string("effect play amthanh/level1/") + c.voice + ".mp3"});
        // Lets the shoe land first, or the next round's tap would be ignored and no voice would
        // play.
        seconds(1.1);
    }
}

TEST_F(RoomChoosingTest, TheOutfitChosenHereDressesMommyInTheShops) {
    openRoom();
    choose("trousers", 2);
    choose("shirt", 3);
    choose("shoe", 4);
    choose("bag", 6);
    // A shop built afterwards reads the store.
    engine::Node shop(stage.context());
    const character::MommyRig rig = character::buildMommy(shop, character::RigVariant::Shop);
    EXPECT_EQ(rig.shirt->shownFile(), "character/ao_3.png");
    EXPECT_TRUE(rig.shirt->isVisible());
    EXPECT_EQ(rig.trousers->shownFile(), "character/quan_2.png");
    EXPECT_TRUE(rig.trousers->isVisible());
    EXPECT_FALSE(rig.plainSkirt->isVisible());
    EXPECT_FALSE(rig.dress->isVisible());
    EXPECT_EQ(rig.shoes->shownFile(), "character/giay_4.png");
    EXPECT_EQ(rig.bag->shownFile(), "character/tui_6.png");
    // The room's place for bags 3 and 6 without the room's shift of (30, -25): 703 - 30 = 673 and
    // 269 + 25 = 294.
    EXPECT_EQ(rig.bag->position(), (Vec2{673, 294}));

    // The dress is chosen in the room that is still open, and a second rig is built to read the
    // changed store.
    choose("dress", 5);
    engine::Node later(stage.context());
    const character::MommyRig dressed = character::buildMommy(later, character::RigVariant::Shop);
    EXPECT_EQ(dressed.dress->shownFile(), "character/vay_5.png");
    EXPECT_TRUE(dressed.dress->isVisible());
    EXPECT_FALSE(dressed.shirt->isVisible());
    EXPECT_FALSE(dressed.trousers->isVisible());
}

// A null scene means the button leaves the player in the room, where it must spring back to its
// resting size.
struct CornerCase {
    const char* file;
    float rest, pressed;
    bool asksForMoreGames;
    const char* scene;  // the scene handed over to, or null
    const char* route;  // the stored map number written, or null
};
const CornerCase kCorners[] = {
    {"uibutton/btnMoregame.png", 1.0f, 0.9f, true, nullptr, nullptr},
    {"uibutton/btnNextMap.png", 0.7f, 0.6f, false, "SelectScene", "settings NUMSCEBE=1"},
    {"uibutton/btnHome.png", 0.7f, 0.6f, false, "MenuScene", nullptr},
};

class RoomCornerTest : public RoomChoosingTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(RoomCornerTest, CornerButtonsPressInAndLead) {
    const CornerCase& c = GetParam();
    {
        openRoom();
        Node* b = button(c.file);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->scaleX(), c.rest);
        EXPECT_EQ(b->parent()->zOrder(), 50);
        trace.clear();
        const Vec2 m = middle(b);
        tap(m.x, m.y);
        EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play amthanh/buttonclick.mp3"});
        EXPECT_EQ(wasTraced("host showDialogDownload"), c.asksForMoreGames);
        EXPECT_FLOAT_EQ(b->scaleX(), c.pressed);
        // The map number is stored at the tap itself, before the change of scene, so it is checked
        // without waiting.
        if (c.route) {
            EXPECT_EQ(traced("settings NUMSCEBE"), std::vector<std::string>{c.route});
        }
        if (c.scene) {
            // The number is needed for the second accepted trace line, which names a scene by its
            // id when the game does not include it yet.
            const int id = std::string(c.scene) == "SelectScene" ? int(SceneId::Select) : int(SceneId::Menu);
            seconds(1.1);
            EXPECT_TRUE(wasTraced(std::string("scene ") + c.scene) ||
                        wasTraced("scene " + std::to_string(id) + " is not part of the game yet"));
        } else {
            // Still pressed at 0.9 s and back at rest by 1.1 s, so the button is let go about 1 s
            // after the tap.
            seconds(0.9);
            EXPECT_FLOAT_EQ(b->scaleX(), c.pressed);
            seconds(0.2);
            EXPECT_FLOAT_EQ(b->scaleX(), c.rest);
            EXPECT_EQ(runningScene(), "MapPlay0");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, RoomCornerTest, ::testing::ValuesIn(kCorners));

TEST_F(RoomChoosingTest, BackKeyOpensTheExitDialogSilently) {
    openRoom();
    seconds(0.5);
    trace.clear();
    back();
    EXPECT_EQ(findNodes([](Node* n) { return n->typeName() == std::string("DialogScene") && n->isShown(); }).size(), 1u);
    EXPECT_FALSE(wasTraced("effect play"));
    // The room waits under the dialog: no voice goes on while it is open.
    seconds(10);
    // Ten seconds would take in the second voice at 5.5 s and the looped track at 7.2 s if the
    // room's clock kept running. The first voice came before the trace was cleared.
    EXPECT_FALSE(wasTraced("music play"));
}

}  // namespace
