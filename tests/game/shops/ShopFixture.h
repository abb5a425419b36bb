#pragma once
// A shop running on its own, with helpers that act as a child would: find where an item can be
// touched, drag it somewhere, give it to Mommy.
#include <cmath>
#include <optional>

#include "../GameFixture.h"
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

    // A point of the item's shelf picture that no item made before it covers, so that a touch
    // there picks this item.
    engine::Vec2 pickPoint(int number) const {
        ShopScene* s = shop();
        engine::Rect box = s->shelfItem(number)->boundingBox();
        for (int gy = 1; gy < 10; ++gy)
            for (int gx = 1; gx < 10; ++gx) {
                engine::Vec2 p{box.x + box.width * float(gx) / 10, box.y + box.height * float(gy) / 10};
                if (!coveredBefore(number, p)) return p;
            }
        ADD_FAILURE() << "item " << number << " cannot be touched anywhere";
        return {};
    }
    // A point of the item's shelf picture that no other item covers.
    std::optional<engine::Vec2> ownPoint(int number) const {
        engine::Rect box = shop()->shelfItem(number)->boundingBox();
        for (int gy = 1; gy < 10; ++gy)
            for (int gx = 1; gx < 10; ++gx) {
                engine::Vec2 p{box.x + box.width * float(gx) / 10, box.y + box.height * float(gy) / 10};
                bool covered = false;
                for (int n = 1; n <= shop()->table().itemCount; ++n) {
                    engine::Picture* other = shop()->shelfItem(n);
                    covered = covered || (n != number && other && other->boundingBox().contains(p));
                }
                if (!covered) return p;
            }
        return std::nullopt;
    }
    bool coveredBefore(int number, engine::Vec2 p) const {
        for (int n = 1; n < number; ++n) {
            engine::Picture* other = shop()->shelfItem(n);
            if (other && other->isVisible() && other->boundingBox().contains(p)) return true;
        }
        return false;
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
