// Picking as the child sees it: for every item of every shop and of the dressing room, a touch
// where that item is seen on top picks that item. The points come from the pictures' alpha and
// the tree (SeenPixels), not from the game's picking.
#include <cstdio>
#include <set>

#include "../SeenPixels.h"
#include "ShopFixture.h"

namespace {

using engine::Vec2;

std::string point(const char* command, Vec2 p) {
    return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

class ShopPicking : public test::ShopFixture, public ::testing::WithParamInterface<SceneId> {};

TEST_P(ShopPicking, EveryItemIsPickedWhereItIsSeenAndEveryWishShowsAThird) {
    open(GetParam());
    frames(1);
    ASSERT_TRUE(waitForTurn(0));
    tap(kNowhere.x, kNowhere.y);  // the hint hand goes
    seconds(0.5);
    const test::SeenPixels seen(stage.context().assets, tree());
    const shop::ShopTable& table = shop()->table();
    std::set<int> wishable;
    for (const shop::WishRule& w : table.wishes)
        for (int item : w.items)
            if (item > 0) wishable.insert(item);

    for (int n = 1; n <= table.itemCount; ++n) {
        const int index = seen.find(std::string(shop()->itemPicture(n)), shop()->shelfItem(n)->worldBoundingBox());
        ASSERT_GE(index, 0) << "item " << n << " is not on screen";
        const auto& item = seen.shown(index);
        const double share = item.opaque ? double(item.seen) / double(item.opaque) : 0;
        if (wishable.count(n)) {
            EXPECT_GE(share, 1.0 / 3) << "item " << n << " shows only " << share << " of itself";
        }
        Vec2 p;
        if (!seen.seenPoint(index, 2, p)) {
            EXPECT_FALSE(wishable.count(n)) << "item " << n << " cannot be touched anywhere";
            continue;
        }
        run(point("down", p));
        EXPECT_TRUE(shop()->isDragging()) << "item " << n << " at " << p.x << " " << p.y;
        EXPECT_EQ(shop()->pickedNumber(), n) << "at " << p.x << " " << p.y;
        run(point("up", kNowhere));
        ASSERT_TRUE(waitUntil([&] { return shop()->isReady(); }, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopPicking,
                         ::testing::Values(SceneId::MapPlay1, SceneId::MapPlay2, SceneId::MapPlay3, SceneId::MapPlay4),
                         [](const auto& info) { return "MapPlay" + std::to_string(int(info.param) - int(SceneId::MapPlay0)); });

// The dressing room: every shirt, pair of trousers, dress, pair of shoes and bag, picked where
// it is seen, sends its own copy flying to Mommy.
class RoomPicking : public test::GameFixture {
protected:
    struct Row {
        const char* shelf;  // the wardrobe's picture pattern
        const char* worn;   // what flies to Mommy
        int count;
    };
    void pickEvery(const Row& row) {
        const test::SeenPixels seen(stage.context().assets, tree());
        for (int k = 1; k <= row.count; ++k) {
            char shelf[64], worn[64];
            std::snprintf(shelf, sizeof shelf, row.shelf, k);
            std::snprintf(worn, sizeof worn, row.worn, k);
            auto nodes = nodesShowing(shelf);
            ASSERT_EQ(nodes.size(), 1u) << shelf;
            const int index = seen.find(shelf, nodes[0]->worldBoundingBox());
            ASSERT_GE(index, 0) << shelf << " is not on screen";
            Vec2 p;
            ASSERT_TRUE(seen.seenPoint(index, 2, p)) << shelf << " cannot be touched anywhere";
            tap(p.x, p.y);
            auto flying = findNodes([&](engine::Node* n) { return n->zOrder() == 50 && n->shownFile() == worn && n->isShown(); });
            EXPECT_EQ(flying.size(), 1u) << shelf << " at " << p.x << " " << p.y;
            seconds(1.5);
        }
    }
    void showCategory(const char* button) {
        engine::Rect b = nodesShowing(button).at(0)->worldBoundingBox();
        tap(b.x + b.width / 2, b.y + b.height / 2);
        seconds(0.2);
    }
};

TEST_F(RoomPicking, EveryGarmentIsPickedWhereItIsSeen) {
    open(SceneId::MapPlay0);
    seconds(7);  // the hint hand has gone
    pickEvery({"mapplay0/ao/ao_%i.png", "character/ao_%i.png", 5});
    pickEvery({"mapplay0/giay/giay_%i.png", "character/giay_%i.png", 6});
    pickEvery({"mapplay0/tui/tui_%i.png", "character/tui_%i.png", 6});
    showCategory("mapplay0/itemquan.png");
    pickEvery({"mapplay0/quan/quan_%i.png", "character/quan_%i.png", 6});
    showCategory("mapplay0/itemvay.png");
    pickEvery({"mapplay0/vay/vay_%i.png", "character/vay_%i.png", 5});
}

}  // namespace
