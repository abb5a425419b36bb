#pragma once
// The buttons in the corners of the maps: on to the street, more games, home, and the next
// shop where a map leads on to one. Every map lays out the ones its place has and answers a
// press alike: a click, the button shrinks for a second, and the game goes where it leads.
#include <functional>

#include "engine/core/Geometry.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Node.h"

namespace kit {

enum CornerTag { kStreetMapTag = 4, kMoreGamesTag = 5, kHomeTag = 6, kNextShopTag = 7 };

struct CornerButton {
    const char* picture;  // normal and pressed look
    engine::Vec2 at;
    float scale;
    float pressedScale;  // for the second after a press
    int tag;
};

// The buttons of a map's place, in their menu; null where the place has no such button.
struct CornerButtons {
    engine::ImageButton* streetMap = nullptr;
    engine::ImageButton* nextShop = nullptr;
};

// Builds the corner buttons `place` has (the street button where a building follows it, more
// games, home, the next shop where it leads to one) in one menu at (0, 0), added to `layer` in
// front of everything the map shows; each press calls `press`.
CornerButtons addCornerButtons(engine::Node& layer, int place, std::function<void(engine::ImageButton*)> press);

// The answer to a press in a map of `place`: the click, the button shrinks for 1 s on `layer`'s
// clock, then home, the street (storing the building that follows the place), the more-games
// offer or the next shop, by the button's tag.
void pressCornerButton(engine::Node& layer, engine::ImageButton& sender, int place);

}  // namespace kit
