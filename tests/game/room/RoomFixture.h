#pragma once
// The dressing room opened on its own, and ways to find its pictures, Mommy's clothes, the
// flying copy and free spots to tap, all from what is on screen.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "../SeenPixels.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Picture.h"

namespace test {

class RoomFixture : public GameFixture {
protected:
    static std::string numbered(const char* pattern, int n) {
        char name[96];
        std::snprintf(name, sizeof name, pattern, n);
        return name;
    }
    static bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
    static engine::Vec2 middle(const engine::Node* n) {
        engine::Rect b = n->worldBoundingBox();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    engine::Size sizeOf(const std::string& file) { return engine::Picture::create(stage.context(), file)->contentSize(); }

    void openRoom() {
        open(SceneId::MapPlay0);
        ASSERT_EQ(runningScene(), "MapPlay0");
    }
    engine::Node* room() const {
        auto found = findNodes([](engine::Node* n) { return std::string(n->typeName()) == "MapPlay0"; });
        return found.empty() ? nullptr : found.front();
    }
    // Pictures that are children of the room itself and show `file`.
    std::vector<engine::Node*> roomPictures(const std::string& file) const {
        engine::Node* r = room();
        return findNodes([&](engine::Node* n) { return n->parent() == r && n->shownFile() == file; });
    }
    engine::Node* one(const std::string& file) const {
        auto found = roomPictures(file);
        EXPECT_EQ(found.size(), 1u) << file;
        return found.empty() ? nullptr : found.front();
    }
    // Wardrobe items: "shirt", "trousers", "dress", "shoe", "bag" with their number.
    static std::string itemFile(const std::string& row, int n) {
        if (row == "shirt") return numbered("mapplay0/ao/ao_%i.png", n);
        if (row == "trousers") return numbered("mapplay0/quan/quan_%i.png", n);
        if (row == "dress") return numbered("mapplay0/vay/vay_%i.png", n);
        if (row == "shoe") return numbered("mapplay0/giay/giay_%i.png", n);
        return numbered("mapplay0/tui/tui_%i.png", n);
    }
    engine::Node* item(const std::string& row, int n) const { return one(itemFile(row, n)); }

    // Every visible picture of the wardrobe and the bags.
    std::vector<engine::Node*> visibleItems() const {
        engine::Node* r = room();
        return findNodes([&](engine::Node* n) {
            if (n->parent() != r || !n->isVisible()) return false;
            const std::string f = n->shownFile();
            for (const char* dir : {"mapplay0/ao/", "mapplay0/quan/", "mapplay0/vay/", "mapplay0/giay/", "mapplay0/tui/"})
                if (startsWith(f, dir)) return true;
            return false;
        });
    }
    // A point inside every node of `inside` and inside no other visible wardrobe item.
    std::optional<engine::Vec2> spotIn(const std::vector<engine::Node*>& inside) const {
        engine::Rect box = inside.front()->boundingBox();
        auto others = visibleItems();
        // The listed items are all opaque at the spot (read from their pictures, not by the game).
        const SeenPixels seen(stage.context().assets, tree());
        std::vector<int> listed;
        for (engine::Node* n : inside) listed.push_back(seen.find(n->shownFile(), n->worldBoundingBox()));
        // The buttons take what starts on them.
        auto buttons = findNodes([](engine::Node* n) { return std::string(n->typeName()) == "ImageButton" && n->isShown(); });
        // Pixel centres of the first item's picture.
        for (float y = box.minY() + 1.5f; y < box.maxY(); y += 2)
            for (float x = box.minX() + 1.5f; x < box.maxX(); x += 2) {
                bool ok = true;
                for (int i : listed) ok = ok && i >= 0 && seen.opaqueNear(i, {x, y}, 0);
                for (engine::Node* b : buttons) ok = ok && !b->worldBoundingBox().contains({x, y});
                for (engine::Node* n : inside) ok = ok && n->boundingBox().contains({x, y});
                for (engine::Node* n : others) {
                    if (!ok) break;
                    bool listed = std::find(inside.begin(), inside.end(), n) != inside.end();
                    if (!listed && n->boundingBox().contains({x, y})) ok = false;
                }
                if (ok) return engine::Vec2{x, y};
            }
        return std::nullopt;
    }
    // Taps a spot that only `inside` covers; fails the test if there is none.
    void tapOnly(const std::vector<engine::Node*>& inside) {
        auto spot = spotIn(inside);
        ASSERT_TRUE(spot.has_value());
        tap(spot->x, spot->y);
    }

    // Mommy's clothes: the room's own picture showing a file that starts with `prefix`, not the
    // flying copy.
    engine::Node* worn(const std::string& prefix) const {
        engine::Node* r = room();
        auto found = findNodes(
            [&](engine::Node* n) { return n->parent() == r && n->zOrder() < 50 && startsWith(n->shownFile(), prefix); });
        EXPECT_EQ(found.size(), 1u) << prefix;
        return found.empty() ? nullptr : found.front();
    }
    engine::Node* flyingItem() const {
        engine::Node* r = room();
        auto found = findNodes(
            [&](engine::Node* n) { return n->parent() == r && n->zOrder() == 50 && startsWith(n->shownFile(), "character/"); });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
    std::vector<engine::Node*> bursts() const {
        return findNodes([](engine::Node* n) { return dynamic_cast<engine::ParticleEmitter*>(n) != nullptr; });
    }

    // A category button: 1 shirts, 2 trousers, 3 dresses.
    void tapCategory(int tag) {
        const char* files[] = {"", "mapplay0/itemao.png", "mapplay0/itemquan.png", "mapplay0/itemvay.png"};
        engine::Node* b = button(files[tag]);
        ASSERT_NE(b, nullptr);
        engine::Vec2 m = middle(b);
        tap(m.x, m.y);
    }
    engine::Node* button(const std::string& file) const {
        auto found = findNodes(
            [&](engine::Node* n) { return dynamic_cast<engine::ImageButton*>(n) != nullptr && n->shownFile() == file; });
        EXPECT_EQ(found.size(), 1u) << file;
        return found.empty() ? nullptr : found.front();
    }
};

}  // namespace test
