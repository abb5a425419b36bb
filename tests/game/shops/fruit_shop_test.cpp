/*
 * Plays the fruit shop through the shared fixture and checks which dropped fruits a wish accepts,
 * which picture an item travels with, what a given fruit leaves behind and how the shelves are
 * layered. Where a test needs a certain wish, it feeds the random draws first, then waits for the
 * turns in order and drops a fruit on the last one. The result is read from the shelf, the trace
 * and the nodes on screen.
 */
#include "ShopFixture.h"

namespace {

using engine::Vec2;

class FruitShopTest : public test::ShopFixture {
protected:
    void SetUp() override {
        open(SceneId::MapPlay2);
        frames(1);
    }
    // Plays the turns before `turn` with the wished items.
    void reachTurn(int turn) {
        // Turns count from 0, so reachTurn(0) gives nothing and just waits for the opening wish.
        // Fruits given on the way have left the shelf by the time the asked turn starts.
        for (int k = 0; k < turn; ++k) {
            ASSERT_TRUE(waitForTurn(k));
            giveWished();
        }
        ASSERT_TRUE(waitForTurn(turn));
        seconds(0.5);
    }
};

TEST_F(FruitShopTest, OpensQuietlyAndWishesAfterOneSecond) {
    EXPECT_FALSE(wasTraced("music"));
    ASSERT_TRUE(waitForTurn(0, 2));
    // The tolerance is a little more than one frame of 1/60 s.
    EXPECT_NEAR(stage.time(), 1.0, 0.02);
    EXPECT_FALSE(wasTraced("music"));
    EXPECT_FALSE(wasTraced("effect"));
    auto* hand = shop()->childByTag(123);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->anchor(), Vec2(0, 1));
}

// Which dropped fruit satisfies which wish.
struct Judgement {
    std::vector<uint32_t> draws;  // up to the judged turn
    int wish;
    int dropped;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Judgement; without it a failing case would be printed as raw bytes.
void PrintTo(const Judgement& j, std::ostream* os) { *os << "wish " << j.wish << " dropped " << j.dropped; }

class FruitJudgement : public FruitShopTest, public ::testing::WithParamInterface<Judgement> {};

TEST_P(FruitJudgement, SameKindCounts) {
    const Judgement& j = GetParam();
    // One draw a turn, so the last draw belongs to the judged turn: {0, 2} has turn 0 served with
    // its own wish, then turn 1 wishes for 10.
    feedTurns(j.draws);
    reachTurn(int(j.draws.size()) - 1);
    ASSERT_EQ(shop()->wish(), j.wish);
    trace.clear();
    dragItem(j.dropped, kStroller);
    // An accepted fruit loses its shelf entry, while a refused one keeps it, so the null check
    // tells the two apart without waiting for any animation.
    EXPECT_EQ(shop()->shelfItem(j.dropped) == nullptr, j.accepted);
    EXPECT_EQ(wasTraced("Nopleasechooseagain"), !j.accepted);
}

// Wish 2 takes any of 1 to 3, and wish 10 takes 8 and 11 but not 12. Wishes 29, 30 and 32 refuse
// one another's fruits as listed. Draws 1 and 2 of the sixth turn both lead to wish 28, which
// takes 27 as well as 28.
INSTANTIATE_TEST_SUITE_P(
    Groups, FruitJudgement,
    ::testing::Values(Judgement{{1}, 2, 1, true}, Judgement{{1}, 2, 2, true}, Judgement{{1}, 2, 3, true},
                      Judgement{{1}, 2, 4, false}, Judgement{{0, 2}, 10, 8, true}, Judgement{{0, 2}, 10, 11, true},
                      Judgement{{0, 2}, 10, 12, false}, Judgement{{0, 0, 0, 0, 0}, 29, 29, true},
                      Judgement{{0, 0, 0, 0, 0}, 29, 30, false}, Judgement{{0, 0, 0, 0, 0}, 29, 31, false},
                      Judgement{{0, 0, 0, 0, 1, 0}, 30, 30, true}, Judgement{{0, 0, 0, 0, 1, 0}, 30, 32, false},
                      Judgement{{0, 0, 0, 0, 1, 3}, 32, 32, true}, Judgement{{0, 0, 0, 0, 1, 3}, 32, 29, false},
                      Judgement{{0, 0, 0, 0, 1, 1}, 28, 27, true}, Judgement{{0, 0, 0, 0, 1, 2}, 28, 28, true}));

// Item 27 travels with the picture of item 28, while its shelf picture is its own.
TEST_F(FruitShopTest, Item27ShowsThePictureOf28) {
    feedTurns({0, 0, 0, 0, 0, 1});
    reachTurn(5);
    ASSERT_EQ(shop()->wish(), 28);
    EXPECT_EQ(shop()->thinkItem()->shownFile(), "mapplay2/item_28.png");
    EXPECT_EQ(shop()->shelfItem(27)->shownFile(), "mapplay2/item_27.png");
    Vec2 p = pickPoint(27);
    run("down " + std::to_string(p.x) + " " + std::to_string(p.y));
    EXPECT_EQ(shop()->pickedNumber(), 27);
    EXPECT_EQ(shop()->dragItem()->shownFile(), "mapplay2/item_28.png");
    // The finger lifts over the stroller with no move before it, so the place of the release alone
    // decides the drop.
    run("up " + std::to_string(kStroller.x) + " " + std::to_string(kStroller.y));
    EXPECT_EQ(shop()->shelfItem(27), nullptr);
    EXPECT_NE(shop()->shelfItem(28), nullptr);
    EXPECT_EQ(givenItems().back()->shownFile(), "mapplay2/item_28.png");
}

// A given fruit's place picks nothing afterwards, though the other fruits of its kind stay.
TEST_F(FruitShopTest, GapOfAGivenItemPicksNothing) {
    int given = 0;
    Vec2 gap;
    // The gap must lie where no other item covers it, or the later touch would rightly pick that
    // neighbour. The first fruit with such a point is kept.
    for (int n : {1, 2, 3})
        if (auto p = ownPoint(n); p && !given) {
            given = n;
            gap = *p;
        }
    ASSERT_NE(given, 0) << "no fruit of the first kind has a place of its own";
    // The first wish has to accept whichever of 1 to 3 was chosen; a refusal would leave the shop
    // in turn 0 and the wait for turn 1 would fail.
    feedTurns({0, 0});
    ASSERT_TRUE(waitForTurn(0));
    dragItem(given, kStroller);
    ASSERT_TRUE(waitForTurn(1));
    seconds(0.5);
    run("down " + std::to_string(gap.x) + " " + std::to_string(gap.y));
    EXPECT_FALSE(shop()->isDragging());
    run("up " + std::to_string(gap.x) + " " + std::to_string(gap.y));
    for (int n : {1, 2, 3})
        if (n != given) {
            EXPECT_TRUE(shop()->shelfItem(n)->isVisible()) << n;
        }
}

TEST_F(FruitShopTest, LayoutOrder) {
    // The shelf fronts lie over the fruits and the right post over Mommy.
    const auto& content = shop()->contentNode()->children();
    auto index = [&](const engine::Node* n) { return std::find(content.begin(), content.end(), n) - content.begin(); };
    auto post = nodesShowing("mapplay2/ban3.png");
    auto front = nodesShowing("mapplay2/ban4.png");
    ASSERT_EQ(post.size(), 1u);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_GT(index(post[0]), index(shop()->momyNode()));
    EXPECT_GT(index(front[0]), index(shop()->shelfItem(1)));
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(shop()->shelfItem(n)->zOrder(), 20);
        EXPECT_EQ(shop()->shelfItem(n)->anchor(), Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(shop()->shelfItem(1)->position(), Vec2(291, 315));
    EXPECT_EQ(shop()->shelfItem(32)->position(), Vec2(135, 137));
}

}  // namespace
