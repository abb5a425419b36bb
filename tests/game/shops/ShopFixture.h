#pragma once
// A shop running on its own, with helpers that act as a child would: find where an item can be
// touched, drag it somewhere, give it to Mommy.
#include <cmath>
#include <optional>

#include "../GameFixture.h"
#include "../SeenPixels.h"
#include "engine/scene/Picking.h"
#include "engine/scene/Picture.h"
#include "scenes/maps/ShopScene.h"

namespace test {

class ShopFixture : public GameFixture {
protected:
    // A point well inside the stroller, in the drop area.
    static constexpr engine::Vec2 kStroller{520, 220};
    // A point on no shelf item and outside the drop area.
    static constexpr engine::Vec2 kNowhere{760, 300};

    ShopScene* shop() const {
        auto* s = stage.runningScene();
        return s && !s->children().empty() ? dynamic_cast<ShopScene*>(s->children().front()) : nullptr;
    }

    // Where the child sees the item on top, with a little room around: a touch there picks it.
    // Worked out from the pictures' alpha and the tree, not from the game's picking.
    engine::Vec2 pickPoint(int number) const {
        const SeenPixels seen(stage.context().assets, tree());
        engine::Vec2 p;
        const int index = seenIndex(seen, number);
        if (index < 0 || !seen.seenPoint(index, 2, p)) ADD_FAILURE() << "item " << number << " cannot be touched anywhere";
        return p;
    }
    // A point where the item is seen and no other shelf item has an opaque pixel within the
    // forgiveness margin, so that once the item is gone a touch there picks nothing.
    std::optional<engine::Vec2> ownPoint(int number) const {
        const SeenPixels seen(stage.context().assets, tree());
        const int self = seenIndex(seen, number);
        if (self < 0) return std::nullopt;
        std::vector<int> others;
        for (int n = 1; n <= shop()->table().itemCount; ++n)
            if (int i = n == number ? -1 : seenIndex(seen, n); i >= 0) others.push_back(i);
        for (engine::Vec2 p : seen.seenPoints(self, 2)) {
            bool alone = true;
            for (int i : others) alone = alone && !seen.opaqueNear(i, p, engine::kTouchMargin + 2);
            if (alone) return p;
        }
        return std::nullopt;
    }
    int seenIndex(const SeenPixels& seen, int number) const {
        engine::Picture* item = shop()->shelfItem(number);
        return item ? seen.find(std::string(shop()->itemPicture(number)), item->worldBoundingBox()) : -1;
    }

    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2) {
        run("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
            std::to_string(to.y) + " " + std::to_string(seconds));
    }
    void dragItem(int number, engine::Vec2 to) { drag(pickPoint(number), to); }

    // Runs until `done` holds, at most `limit` seconds; false if it never did.
    bool waitUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < int(limit * 60) + 1; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    bool waitForTurn(int turn, double limit = 10) {
        return waitUntil([&] { return shop()->turn() == turn && shop()->isReady(); }, limit);
    }

    // Feeds the game's draws, turn by turn: the wish (for turns that draw one), the praise line and
    // the landing point.
    void feedTurns(const std::vector<uint32_t>& wishDraws, uint32_t landing = 0) {
        std::vector<uint32_t> feed;
        for (size_t k = 0; k < wishDraws.size(); ++k) {
            if (shop()->table().wishes[k].draw != shop::Draw::Fixed) feed.push_back(wishDraws[k]);
            feed.push_back(0);
            feed.push_back(landing);
        }
        stage.random().feed(feed);
    }
    // Gives Mommy the item she wishes for in this turn and waits for the next turn to start.
    void giveWished() {
        int turn = shop()->turn();
        seconds(0.5);
        dragItem(shop()->wish(), kStroller);
        ASSERT_TRUE(waitUntil([&] { return shop()->turn() == turn + 1 && shop()->isReady(); }, 4)) << turn;
    }

    // The pictures of given items, in Mommy's container.
    std::vector<engine::Node*> givenItems() const {
        std::vector<engine::Node*> out;
        for (engine::Node* n : shop()->momyNode()->children())
            if (n != shop()->dragItem() && n->zOrder() == 21 && n->shownFile().starts_with("mapplay")) out.push_back(n);
        return out;
    }

    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.5f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
};

}  // namespace test
