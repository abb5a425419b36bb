#pragma once
// Mommy as one figure built from part pictures: one part table, and a variant for each family
// of scenes that shows her (the menu, the shops, the cosmetics shop standing further right, the
// dressing room). Also the containers she lives in and the ways she enters.
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace character {

enum class RigVariant {
    Menu,           // fixed plain outfit without a bag, mirrored by the menu's entrance
    Shop,           // food market, fruit shop, toy shop: the stored outfit
    CosmeticsShop,  // as a shop, every part 60 points further right
    DressingRoom,   // no stroller and no shadow, arms posed, children of the room itself
};

// Where the dressing room moves Mommy: every part sits at its table point minus this offset.
constexpr engine::Vec2 kDressingRoomOffset{-30, 25};

// The pictures a scene keeps after building her; null where the variant has no such part.
struct MommyRig {
    engine::Picture* eye = nullptr;
    engine::Picture* mouth = nullptr;
    engine::Picture* shirt = nullptr;
    engine::Picture* dress = nullptr;
    engine::Picture* trousers = nullptr;
    engine::Picture* plainSkirt = nullptr;
    engine::Picture* shoes = nullptr;
    engine::Picture* bag = nullptr;
};

// Builds every part of the variant into `parent`. The shops read the outfit from the settings
// store ("state" and the five picture numbers); the menu and the dressing room show the plain
// outfit whatever is stored.
MommyRig buildMommy(engine::Node& parent, RigVariant variant);

// Where the bag hangs for a bag number: the two long-strapped bags hang lower.
engine::Vec2 bagPosition(int bagId);

// The scene's content node (empty, at (0, 0), z-order 1 in `layer`) and Mommy's container in it
// (empty, at (0, 0), z-order 30).
struct ContentNodes {
    engine::Node* content = nullptr;
    engine::Node* momy = nullptr;
};
ContentNodes addContentNodes(engine::Node& layer);

// Shops: the container starts 300 points to the right and slides to (0, 0) in 1 s.
void slideIn(engine::Node& momyNode);
// Menu: the container slides in, overshoots by 50 points and settles (1.8 s); the content node is
// mirrored so that whatever stands at x in it shows at 800 - x and Mommy comes in from the left.
void slideInMirrored(engine::Node& contentNode, engine::Node& momyNode);

}  // namespace character
