// The shops played with a child's real fingers and timing: a refusal under the first wish,
// touches taken away by a dialog, the gate, the background or a new scene, two fingers at once.
#include "ShopFixture.h"
#include "scenes/front/ParentalGate.h"

namespace {

using engine::Vec2;

std::string at(const char* command, Vec2 p, int finger = 0) {
    return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(finger);
}

class ChildTouches : public test::ShopFixture {
protected:
    // Every shelf item that is still on the shelf shows, unless a finger holds it.
    void expectShelfWhole(const char* when) {
        for (int n = 1; n <= shop()->table().itemCount; ++n) {
            engine::Picture* item = shop()->shelfItem(n);
            bool held = shop()->isDragging() && shop()->pickedNumber() == n;
            if (item && !held) {
                EXPECT_TRUE(item->isVisible()) << when << ": item " << n << " stays hidden";
            }
        }
    }
    // An item that turn 0 cannot wish for.
    int notFirstWish() const {
        const shop::WishRule& rule = shop()->table().wishes[0];
        for (int n = 1;; ++n)
            if (std::find(std::begin(rule.items), std::end(rule.items), n) == std::end(rule.items)) return n;
    }
};

class RefusalUnderTheFirstWish : public ChildTouches, public ::testing::WithParamInterface<SceneId> {};

// Dropped on the stroller in the opening's last second, an item is refused; the first wish is
// picked before the red cross goes. The refused item must come back to its own place, and the
// shop goes on to its next turn.
TEST_P(RefusalUnderTheFirstWish, TheRefusedItemComesBackAndTheTurnGoesOn) {
    open(GetParam());
    frames(1);
    feedTurns({0, 0});
    const int refused = notFirstWish();
    seconds(shop()->table().firstTurnDelay - 1.0);
    dragItem(refused, kStroller);
    ASSERT_TRUE(wasTraced("effect play amthanh/level3/Nopleasechooseagain.mp3"));
    ASSERT_TRUE(waitForTurn(0, 1));
    const int wish = shop()->wish();
    run(at("down", pickPoint(wish)));
    ASSERT_TRUE(shop()->isDragging());
    seconds(0.5);  // the cross goes meanwhile
    EXPECT_FALSE(shop()->shelfItem(wish)->isVisible()) << "the held item shows on its shelf too";
    run(at("move", kStroller));
    run(at("up", kStroller));
    ASSERT_TRUE(waitForTurn(1, 4)) << "the first wish was not taken";
    EXPECT_TRUE(shop()->shelfItem(refused)->isVisible());
    expectShelfWhole("after the first turn");
}

INSTANTIATE_TEST_SUITE_P(Shops, RefusalUnderTheFirstWish,
                         ::testing::Values(SceneId::MapPlay1, SceneId::MapPlay3, SceneId::MapPlay4));

// Input is taken while a finger holds an item (a script line, or "gate": the grown-ups' gate
// opens, as the more-games button does); then a script line gives it back.
struct Interruption {
    const char* name;
    const char* take;
    const char* giveBack;
};
void PrintTo(const Interruption& i, std::ostream* os) { *os << i.name; }

class InterruptedTouch : public ChildTouches, public ::testing::WithParamInterface<Interruption> {};

// The held item goes back to its shelf, the bubble comes back, and the next touch picks what
// it touches, not the item that was held.
TEST_P(InterruptedTouch, TheHeldItemGoesBackAndTheNextTouchPicksWhatItTouches) {
    open(SceneId::MapPlay1);
    frames(1);
    feedTurns({0, 0});
    ASSERT_TRUE(waitForTurn(0));
    const int wish = shop()->wish();
    const int other = wish == 1 ? 2 : 1;
    run(at("down", pickPoint(other)));
    run(at("move", {300, 300}));
    ASSERT_TRUE(shop()->isDragging());
    if (GetParam().take == std::string("gate")) ASSERT_NE(ParentalGate::open({}), nullptr);
    else run(GetParam().take);
    EXPECT_FALSE(shop()->isDragging());
    EXPECT_FALSE(shop()->dragItem()->isVisible()) << "the copy hangs in mid-air";
    EXPECT_TRUE(shop()->shelfItem(other)->isVisible()) << "the shelf place stays empty";
    run(GetParam().giveBack);
    seconds(0.5);
    EXPECT_TRUE(shop()->thinkBubble()->isVisible());
    EXPECT_TRUE(shop()->thinkItem()->isVisible());
    // The finger that was down lets go where it is: nothing happens.
    trace.clear();
    run(at("up", kStroller));
    EXPECT_FALSE(wasTraced("effect play"));
    // The next touch on the wish picks the wish, and it is taken.
    dragItem(wish, kStroller);
    EXPECT_EQ(shop()->pickedNumber(), wish);
    ASSERT_TRUE(waitForTurn(1, 4));
    expectShelfWhole("after the turn");
}

INSTANTIATE_TEST_SUITE_P(Shops, InterruptedTouch,
                         ::testing::Values(Interruption{"BackKeyDialog", "key back", "key back"},
                                           Interruption{"GrownUpsGate", "gate", "key back"},
                                           Interruption{"Background", "background", "foreground"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second finger presses the home button while the first holds an item: the shop being left
// shows the item back on its shelf under the fade.
TEST_F(ChildTouches, AButtonThatLeavesTheShopPutsTheHeldItemBackFirst) {
    open(SceneId::MapPlay1);
    frames(1);
    feedTurns({0, 0});
    ASSERT_TRUE(waitForTurn(0));
    ShopScene* leaving = shop();
    const int held = shop()->wish();
    run(at("down", pickPoint(held)));
    run(at("move", {300, 300}));
    run(at("down", {40, 430}, 1));
    run(at("up", {40, 430}, 1));
    EXPECT_EQ(runningScene(), "MenuScene");
    EXPECT_FALSE(leaving->isDragging());
    EXPECT_FALSE(leaving->dragItem()->isVisible());
    EXPECT_TRUE(leaving->shelfItem(held)->isVisible());
}

// One finger holds one item. A second finger moves nothing and its release judges nothing.
TEST_F(ChildTouches, ASecondFingerNeitherCarriesNorDropsTheHeldItem) {
    open(SceneId::MapPlay1);
    frames(1);
    feedTurns({0, 0});
    ASSERT_TRUE(waitForTurn(0));
    const int wish = shop()->wish();
    const int other = wish == 1 ? 2 : 1;
    const Vec2 held = pickPoint(wish);
    run(at("down", held));
    trace.clear();
    run(at("down", pickPoint(other), 1));
    EXPECT_EQ(shop()->pickedNumber(), wish);
    EXPECT_TRUE(shop()->shelfItem(other)->isVisible());
    run(at("move", kStroller, 1));
    EXPECT_EQ(shop()->dragItem()->position(), held) << "the held item followed the second finger";
    run(at("up", kStroller, 1));
    EXPECT_TRUE(shop()->isDragging()) << "the second finger's release dropped the held item";
    EXPECT_TRUE(shop()->dragItem()->isVisible());
    EXPECT_FALSE(wasTraced("effect play"));
    run(at("move", {450, 200}));
    EXPECT_EQ(shop()->dragItem()->position(), Vec2(450, 200));
    run(at("up", {450, 200}));
    EXPECT_FALSE(shop()->isDragging());
    ASSERT_TRUE(waitForTurn(1, 4)) << "the first finger's drop was not judged";
}

}  // namespace

namespace {

// A quick child takes the wish before the bubble is up: once the item is in the stroller, the
// bubble must not come up showing it.
TEST_F(ChildTouches, ABubbleNeverShowsAnItemAlreadyGiven) {
    open(SceneId::MapPlay3);
    frames(1);
    feedTurns({0, 0});
    ASSERT_TRUE(waitForTurn(0, 8));
    const int wish = shop()->wish();
    const Vec2 p = pickPoint(wish);
    run(at("down", p));
    run(at("up", kStroller));
    ASSERT_EQ(shop()->shelfItem(wish), nullptr) << "the wish was not taken";
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_FALSE(shop()->thinkBubble()->isVisible() && shop()->turn() == 0) << "the bubble shows the given item";
    }
}

}  // namespace
