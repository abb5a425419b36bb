#include "ShopFixture.h"
#include "app/StoredKeys.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Menu.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Vec2;

class FoodMarketTest : public test::ShopFixture {
protected:
    void SetUp() override {
        open(SceneId::MapPlay1);
        frames(1);
    }
    float widthOf(int number) {
        auto& cache = stage.textures();
        return float(cache.info(cache.load("mapplay1/1_" + std::to_string(number) + ".png")).width);
    }
};

TEST_F(FoodMarketTest, RowsClimbByTheItemWidths) {
    Vec2 p{17, 75};
    for (int n = 1; n <= 9; ++n) {
        float w = widthOf(n);
        p = {p.x + 0.75f * w, p.y + w * 30 / 95};
        EXPECT_EQ(shop()->shelfItem(n)->position(), p) << n;
        EXPECT_EQ(shop()->shelfItem(n)->anchor(), Vec2(1, 0)) << n;
        EXPECT_EQ(shop()->shelfItem(n)->zOrder(), 21 - n) << n;
    }
    p = {25, 245};
    for (int n = 10; n <= 15; ++n) {
        float w = widthOf(n);
        p = {p.x + float(0.67 * double(w)), p.y + w * 19 / 123};
        EXPECT_EQ(shop()->shelfItem(n)->position(), p) << n;
        EXPECT_EQ(shop()->shelfItem(n)->zOrder(), 30 - n) << n;
    }
    EXPECT_EQ(traced("log LOG 9").size(), 1u);
}

TEST_F(FoodMarketTest, OpeningSoundsAndTheWalkingGirl) {
    auto girl = nodesShowing("bggirl/bg-girl_0000.png");
    ASSERT_EQ(girl.size(), 1u);
    engine::Node* g = girl[0];
    EXPECT_EQ(traced("music play"),
              std::vector<std::string>{"music play amthanh/level2/Weareatfoodmarket.LetstakefoodMommylikes.Choosenow!.mp3 once"});
    EXPECT_EQ(timeOf("host showAdMod"), 0);
    seconds(4.5 - 1.0 / 60);
    EXPECT_NEAR(g->position().x, 320.5, 0.1);  // the first walk starts at 641 ...
    seconds(4.5);
    EXPECT_NEAR(g->position().x, 900, 0.1);  // ... every later one at 900
    seconds(4.5);
    EXPECT_NEAR(g->position().x, 450, 0.1);
    EXPECT_NEAR(timeOf("music play amthanh/bgs/scene-2.mp3 loop"), 5.7, 0.02);
    EXPECT_NE(g->shownFile(), "bggirl/bg-girl_0000.png");  // it steps through its frames
    EXPECT_EQ(g->contentSize(), (engine::Size{158, 233}));
}

// Wishes drawn by r & m from the fed list, then the three fixed ones; each item given flies to
// the lift point and lands at the drawn point in the stroller; the next turn starts 0.5 s later.
TEST_F(FoodMarketTest, WholeGameOfSevenTurns) {
    struct Turn {
        uint32_t r;  // the wish draw (unused for fixed turns)
        int wish;
        uint32_t landing;
    };
    const Turn turns[] = {{2, 12, 0}, {5, 2, 1}, {1, 7, 2}, {0, 13, 4}, {9, 8, 0}, {9, 6, 2}, {9, 9, 1}};
    std::vector<uint32_t> feed;
    for (int k = 0; k < 7; ++k) {
        if (k < 4) feed.push_back(turns[k].r);
        feed.push_back(0);  // the praise line
        feed.push_back(turns[k].landing);
    }
    stage.random().feed(feed);

    const Vec2 landing[3] = {{430, 132}, {500, 128}, {575, 124}};
    const Vec2 anchors[3] = {{0, 0}, {0.5f, 0}, {1, 0}};
    for (int k = 0; k < 7; ++k) {
        const Turn& t = turns[k];
        ASSERT_TRUE(waitForTurn(k)) << k;
        EXPECT_EQ(shop()->wish(), t.wish) << k;
        seconds(0.5);
        EXPECT_TRUE(shop()->thinkBubble()->isVisible());
        EXPECT_EQ(shop()->thinkItem()->shownFile(), std::string(shop()->itemPicture(t.wish))) << k;
        EXPECT_FLOAT_EQ(shop()->thinkItem()->scaleX(), 0.8f);
        auto* hand = shop()->childByTag(123);
        if (k == 0) {
            ASSERT_NE(hand, nullptr);
            EXPECT_EQ(hand->anchor(), Vec2(0.5f, 0.5f));
        } else {
            EXPECT_EQ(hand, nullptr) << k;
        }

        size_t before = givenItems().size();
        dragItem(t.wish, kStroller);
        double dropped = stage.time();
        EXPECT_EQ(shop()->shelfItem(t.wish), nullptr);
        EXPECT_FALSE(shop()->isReady());
        EXPECT_FALSE(shop()->isDragging());
        auto given = givenItems();
        ASSERT_EQ(given.size(), before + 1);
        engine::Node* item = given.back();
        EXPECT_EQ(item->shownFile(), std::string(shop()->itemPicture(t.wish)));

        ASSERT_TRUE(waitUntil([&] { return item->position() == Vec2(500, 330); }, 2));
        EXPECT_NEAR(stage.time() - dropped, 1.0, 0.04) << k;
        int g = int(t.landing % 3);
        ASSERT_TRUE(waitUntil([&] { return item->actionCount() == 0; }, 3));
        EXPECT_EQ(item->position(), landing[g]) << k;
        EXPECT_EQ(item->anchor(), anchors[g]) << k;
        EXPECT_FLOAT_EQ(item->rotation(), 8);
        EXPECT_EQ(item->parent(), shop()->momyNode());
        EXPECT_NEAR(stage.time() - dropped, 2.3, 0.04) << k;
        if (k < 6) {
            double landed = stage.time();
            ASSERT_TRUE(waitUntil([&] { return shop()->turn() == k + 1; }, 1));
            EXPECT_NEAR(stage.time() - landed, 0.5, 0.04) << k;
        }
    }
    ASSERT_TRUE(waitUntil([&] { return shop()->turn() == 7; }, 1));
    EXPECT_TRUE(wasTraced("effect play amthanh/level2/Welldone!Letsmovetothefruitshop!.mp3"));
    EXPECT_EQ(givenItems().size(), 7u);
    EXPECT_TRUE(shop()->nextArrow()->isVisible());
    EXPECT_EQ(shop()->momyNode()->zOrder(), 0);
    seconds(1.5);
    EXPECT_TRUE(near(shop()->momyNode()->position(), {300, 220}, 2));
    EXPECT_NEAR(shop()->momyNode()->scaleX(), 0.5, 0.01);
    seconds(3.6);
    EXPECT_EQ(shop()->momyNode()->position(), Vec2(-400, 237));
    EXPECT_EQ(givenItems().size(), 7u);  // she took them all with her

    // The ended shop: every touch plays the end sound and picks nothing.
    trace.clear();
    tap(pickPoint(1).x, pickPoint(1).y);
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play amthanh/endmap.mp3"});
    EXPECT_FALSE(shop()->isDragging());
    EXPECT_TRUE(shop()->shelfItem(1)->isVisible());

    // The arrow leads on to the fruit shop, where the food market's track goes on.
    trace.clear();
    engine::ImageButton* arrow = shop()->nextArrow();
    tap(750, 40);
    EXPECT_TRUE(wasTraced("effect play amthanh/buttonclick.mp3"));
    EXPECT_FLOAT_EQ(arrow->scaleX(), 0.9f);  // the food market still shows under the fade
    seconds(1.1);
    EXPECT_EQ(runningScene(), "MapPlay2");
    EXPECT_FALSE(wasTraced("music"));
    EXPECT_EQ(audio.music, "amthanh/bgs/scene-2.mp3");
}

TEST_F(FoodMarketTest, RefusedItemGoesBackAndTheBubbleReturns) {
    stage.random().feed({2});  // turn 0 wishes for 12
    ASSERT_TRUE(waitForTurn(0));
    seconds(0.5);
    trace.clear();
    dragItem(1, kStroller);
    double dropped = stage.time();
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{"effect play amthanh/level3/Nopleasechooseagain.mp3"});
    auto crosses = nodesShowing("utity/x.png");
    ASSERT_EQ(crosses.size(), 1u);
    EXPECT_EQ(crosses[0]->position(), Vec2(520, 330));
    EXPECT_EQ(crosses[0]->zOrder(), 36);
    EXPECT_FALSE(shop()->shelfItem(1)->isVisible());
    EXPECT_FALSE(shop()->thinkBubble()->isVisible());

    ASSERT_TRUE(waitUntil([&] { return shop()->shelfItem(1)->isVisible(); }, 2));
    EXPECT_NEAR(stage.time() - dropped, 1.0, 0.04);
    EXPECT_TRUE(nodesShowing("utity/x.png").empty());
    EXPECT_FALSE(shop()->isReady());
    ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 1));
    EXPECT_NEAR(stage.time() - dropped, 1.2, 0.04);
    EXPECT_TRUE(shop()->thinkItem()->isVisible());
    EXPECT_EQ(shop()->thinkItem()->shownFile(), "mapplay1/1_12.png");
    EXPECT_EQ(shop()->turn(), 0);
    EXPECT_NE(shop()->shelfItem(1), nullptr);
}

TEST_F(FoodMarketTest, MisplacedItemGoesBackAtOnce) {
    stage.random().feed({2});
    ASSERT_TRUE(waitForTurn(0));
    seconds(0.5);
    trace.clear();
    dragItem(12, kNowhere);  // the wished item, but not over the stroller
    double dropped = stage.time();
    EXPECT_TRUE(shop()->shelfItem(12)->isVisible());
    EXPECT_FALSE(shop()->dragItem()->isVisible());
    EXPECT_FALSE(shop()->isReady());
    EXPECT_FALSE(wasTraced("effect play"));
    EXPECT_TRUE(nodesShowing("utity/x.png").empty());
    ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 1));
    EXPECT_NEAR(stage.time() - dropped, 0.2, 0.04);
    EXPECT_TRUE(shop()->thinkBubble()->isVisible());
    EXPECT_EQ(shop()->turn(), 0);
}

// The drop area's edges belong to it: a wrong item dropped there is judged and refused.
TEST_F(FoodMarketTest, DropAreaEdges) {
    struct Case {
        Vec2 at;
        bool judged;
    };
    const Case cases[] = {{{374, 123}, true},  {{678, 323}, true},  {{374, 323}, true}, {{373, 200}, false},
                          {{500, 324}, false}, {{679, 200}, false}, {{500, 122}, false}};
    stage.random().feed({2});
    ASSERT_TRUE(waitForTurn(0));
    for (const Case& c : cases) {
        seconds(0.5);
        trace.clear();
        dragItem(3, c.at);
        EXPECT_EQ(wasTraced("Nopleasechooseagain"), c.judged) << c.at.x << " " << c.at.y;
        ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 2));
    }
}

// Before the first wish every drop over the stroller is refused, and after any drop nothing can
// be picked until the first turn starts at 5.5 s.
TEST_F(FoodMarketTest, DropDuringTheOpening) {
    seconds(1.5);  // Mommy has entered
    EXPECT_EQ(shop()->turn(), -1);
    EXPECT_TRUE(shop()->isReady());
    dragItem(12, kStroller);
    EXPECT_TRUE(wasTraced("effect play amthanh/level3/Nopleasechooseagain.mp3"));
    EXPECT_EQ(nodesShowing("utity/x.png").size(), 1u);
    seconds(1.5);
    EXPECT_TRUE(shop()->shelfItem(12)->isVisible());
    EXPECT_FALSE(shop()->thinkBubble()->isVisible());
    EXPECT_FALSE(shop()->isReady());
    Vec2 p = pickPoint(5);
    run("down " + std::to_string(p.x) + " " + std::to_string(p.y));
    EXPECT_FALSE(shop()->isDragging());
    EXPECT_TRUE(shop()->shelfItem(5)->isVisible());
    run("up " + std::to_string(p.x) + " " + std::to_string(p.y));
    ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 3));
    EXPECT_NEAR(stage.time(), 5.5, 0.04);
    EXPECT_EQ(shop()->turn(), 0);
}

// The flags through a pick, a second finger, a drop and the next turn; and the hint hand, which
// the first touch the shop takes removes for good.
TEST_F(FoodMarketTest, PickDragAndFlags) {
    stage.random().feed({3, 0, 1});  // wish 15, praise, landing point 1
    EXPECT_TRUE(shop()->isReady());
    EXPECT_FALSE(shop()->isDragging());
    EXPECT_EQ(shop()->wish(), -1);
    ASSERT_TRUE(waitForTurn(0));
    EXPECT_NEAR(stage.time(), 5.5, 0.02);
    ASSERT_NE(shop()->childByTag(123), nullptr);
    EXPECT_EQ(shop()->childByTag(123)->position(), shop()->shelfItem(15)->position());
    seconds(0.5);

    Vec2 p = pickPoint(15);
    run("down " + std::to_string(p.x) + " " + std::to_string(p.y));
    EXPECT_EQ(shop()->childByTag(123), nullptr);
    EXPECT_TRUE(shop()->isReady());
    EXPECT_TRUE(shop()->isDragging());
    EXPECT_EQ(shop()->pickedNumber(), 15);
    EXPECT_FALSE(shop()->shelfItem(15)->isVisible());
    EXPECT_FALSE(shop()->thinkBubble()->isVisible());
    ASSERT_NE(shop()->dragItem(), nullptr);
    EXPECT_EQ(shop()->dragItem()->shownFile(), "mapplay1/1_15.png");
    // Held, it is drawn over everything: Mommy, the stroller, the bubble and the buttons.
    EXPECT_EQ(shop()->dragItem()->parent(), shop());
    EXPECT_GT(shop()->dragItem()->zOrder(), 50);
    EXPECT_EQ(shop()->dragItem()->position(), p);

    // A second finger on another item while the first drags picks nothing.
    Vec2 q = pickPoint(3);
    stage.touchBegan(99, q);
    frames(1);
    EXPECT_EQ(shop()->pickedNumber(), 15);
    EXPECT_TRUE(shop()->shelfItem(3)->isVisible());

    run("move 450 200");
    EXPECT_EQ(shop()->dragItem()->position(), Vec2(450, 200));
    run("up 450 200");
    EXPECT_FALSE(shop()->isReady());
    EXPECT_FALSE(shop()->isDragging());
    EXPECT_EQ(traced("log LOG").size(), 4u);  // the count, the pick, the second finger and the drop
    EXPECT_TRUE(wasTraced("log LOG 450.000000,  200.000000"));
    ASSERT_TRUE(waitForTurn(1, 4));
    EXPECT_EQ(shop()->childByTag(123), nullptr);  // it never comes back
}

// A given item leaves a gap: touching its empty place picks nothing.
TEST_F(FoodMarketTest, GapOfAGivenItemPicksNothing) {
    // Of the first wishes (10, 11, 12, 15) take one with a place that no other item covers.
    const std::pair<uint32_t, int> wishes[] = {{0, 10}, {1, 11}, {2, 12}, {3, 15}};
    int wished = 0;
    Vec2 gap;
    for (auto [r, n] : wishes)
        if (auto p = ownPoint(n); p && !wished) {
            stage.random().feed({r, 0, 0});
            wished = n;
            gap = *p;
        }
    ASSERT_NE(wished, 0) << "every first wish is covered by other items";
    ASSERT_TRUE(waitForTurn(0));
    dragItem(wished, kStroller);
    ASSERT_TRUE(waitForTurn(1, 4));
    seconds(0.5);
    run("down " + std::to_string(gap.x) + " " + std::to_string(gap.y));
    EXPECT_FALSE(shop()->isDragging());
    EXPECT_TRUE(shop()->thinkBubble()->isVisible());
    run("up " + std::to_string(gap.x) + " " + std::to_string(gap.y));
}

TEST_F(FoodMarketTest, Buttons) {
    auto* menu = dynamic_cast<engine::Menu*>(shop()->children().back());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->zOrder(), 50);
    std::vector<int> tags;
    for (auto* b : menu->children()) tags.push_back(b->tag());
    EXPECT_EQ(tags, (std::vector<int>{4, 5, 6, 7}));

    // The next-shop arrow cannot be pressed until the end shows it.
    trace.clear();
    tap(750, 40);
    EXPECT_FALSE(wasTraced("buttonclick"));

    tap(40, 35);
    EXPECT_TRUE(wasTraced("effect play amthanh/buttonclick.mp3"));
    EXPECT_TRUE(wasTraced("host showDialogDownload"));
    EXPECT_FLOAT_EQ(menu->childByTag(5)->scaleX(), 0.9f);
    seconds(1);
    EXPECT_FLOAT_EQ(menu->childByTag(5)->scaleX(), 1.0f);
    EXPECT_FALSE(shop()->isDragging());  // the buttons' touches never reach the shelves

    trace.clear();
    double pressed = stage.time();
    tap(760, 430);
    EXPECT_TRUE(wasTraced("effect play amthanh/buttonclick.mp3"));
    EXPECT_EQ(traced("settings NUMSCEBE"), std::vector<std::string>{"settings NUMSCEBE=3"});
    EXPECT_FLOAT_EQ(menu->childByTag(4)->scaleX(), 0.6f);
    seconds(0.9);
    EXPECT_FLOAT_EQ(menu->childByTag(4)->scaleX(), 0.6f);  // the shop still shows under the fade
    seconds(0.2);
    EXPECT_EQ(runningScene(), "SelectScene");
    EXPECT_NEAR(timeOf("scene SelectScene") - pressed, 2.0 / 60, 0.002);  // the fade starts as the finger lifts
}

TEST_F(FoodMarketTest, HomeButtonOpensTheMenu) {
    tap(40, 430);
    EXPECT_TRUE(wasTraced("effect play amthanh/buttonclick.mp3"));
    EXPECT_FALSE(wasTraced("settings NUMSCEBE"));
    seconds(1.1);
    EXPECT_EQ(runningScene(), "MenuScene");
}

// The back key opens the exit dialog without a sound and freezes the shop until it closes.
TEST_F(FoodMarketTest, BackKey) {
    seconds(1);
    trace.clear();
    back();
    EXPECT_FALSE(wasTraced("effect play"));
    EXPECT_EQ(stage.runningScene()->children().back()->typeName(), std::string("DialogScene"));
    seconds(10);
    EXPECT_EQ(shop()->turn(), -1);  // the first turn's timer waits
    back();
    EXPECT_EQ(stage.runningScene()->children().back(), shop());
    ASSERT_TRUE(waitForTurn(0, 5));
}

}  // namespace
