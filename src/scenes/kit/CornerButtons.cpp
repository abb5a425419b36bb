/*
 * Lays out a map's corner buttons from one table and answers their presses from the same table.
 * The tag links the two halves: addCornerButtons gives each button its row's tag, and
 * pressCornerButton finds the row again by it to shrink the button, then picks where the game
 * goes. The caller's press callback is expected to lead from one to the other.
 */
#include "scenes/kit/CornerButtons.h"

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "app/host/HostCalls.h"
#include "engine/action/Action.h"
#include "engine/scene/Menu.h"
#include "scenes/Place.h"

namespace kit {
namespace {

constexpr CornerButton kButtons[] = {
    {"uibutton/btnNextMap.png", {760, 430}, 0.7f, 0.6f, kStreetMapTag},
    {"uibutton/btnMoregame.png", {40, 35}, 1.0f, 0.9f, kMoreGamesTag},
    {"uibutton/btnHome.png", {40, 430}, 0.7f, 0.6f, kHomeTag},
    {"utity/next1.png", {750, 40}, 1.0f, 0.9f, kNextShopTag},
};

// In front of the map, its bubble, hints, bursts and crosses.
constexpr int kCornerZ = 50;
constexpr const char* kClick = "amthanh/buttonclick.mp3";

// A negative after or nextShop means the place leads nowhere that way, so that button is left out;
// the other tags need only a known place.
bool has(const Place& place, int tag) {
    switch (tag) {
        case kStreetMapTag: return place.after >= 0;
        case kNextShopTag: return place.nextShop >= 0;
        default: return true;
    }
}

}  // namespace

CornerButtons addCornerButtons(engine::Node& layer, int place, std::function<void(engine::ImageButton*)> press) {
    CornerButtons made;
    const Place* where = findPlace(place);
    auto menu = layer.make<engine::Menu>();
    menu->setPosition({0, 0});
    menu->setAnchor({0, 0});
    for (const CornerButton& c : kButtons) {
        // An unknown place still gets its menu, but an empty one, and both returned pointers stay
        // null.
        if (!where || !has(*where, c.tag)) continue;
        auto b = layer.make<engine::ImageButton>(c.picture, c.picture, press);
        b->setPosition(c.at);
        b->setScale(c.scale);
        b->setTag(c.tag);
        engine::ImageButton* added = menu->addButton(std::move(b));
        if (c.tag == kStreetMapTag) made.streetMap = added;
        if (c.tag == kNextShopTag) made.nextShop = added;
    }
    layer.add(std::move(menu), kCornerZ);
    return made;
}

void pressCornerButton(engine::Node& layer, engine::ImageButton& sender, int place) {
    GameApp::runAudioEffect(kClick);
    const int tag = sender.tag();
    for (const CornerButton& c : kButtons) {
        if (c.tag != tag) continue;
        sender.setScale(c.pressedScale);
        engine::ImageButton* b = &sender;
        // Taken from the table, not from the button: a second press within the second finds it at
        // 0.6, yet it must return to 0.7. The delayed call keeps a bare pointer, so the button has
        // to last as long as the layer's actions.
        const float resting = c.scale;
        layer.runAction(engine::sequence(engine::delay(1), engine::call([b, resting] { b->setScale(resting); })));
    }
    const Place* where = findPlace(place);
    if (!where) return;
    switch (tag) {
        case kHomeTag: replaceScene(SceneId::Menu, 1); break;
        case kStreetMapTag:
            GameApp::setScene(where->after);
            replaceScene(SceneId::Select, 1);
            break;
        case kMoreGamesTag: my_Show_Dialog_Download(); break;
        case kNextShopTag: replaceScene(placeScene(where->nextShop), 1); break;
        default: break;
    }
}

}  // namespace kit
