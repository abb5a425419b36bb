/*
 * Sets up the fruit shop from constant tables: where the 32 fruits lie, which of them count as one
 * kind, what can be wished for and which pictures make the stall. The constructor passes the shop
 * table to ShopScene, and createUI builds the room over the content nodes. The opening list is
 * empty, so the first turn waits 1 s.
 */
#include "scenes/maps/MapPlay2.h"

#include "scenes/LayerFactory.h"
#include "scenes/maps/ShopDecor.h"

using namespace engine;
using namespace shop;

namespace {

constexpr Vec2 kItemPlaces[] = {
    {291, 315}, {348, 296}, {403, 278}, {231, 311}, {265, 293}, {196, 301}, {230, 283}, {297, 287},
    {323, 275}, {346, 271}, {369, 262}, {284, 273}, {304, 261}, {325, 253}, {344, 245}, {258, 263},
    {281, 249}, {306, 239}, {123, 265}, {155, 249}, {204, 235}, {253, 216}, {77, 243},  {111, 220},
    {155, 199}, {199, 181}, {24, 216},  {61, 194},  {118, 175}, {159, 152}, {81, 169},  {135, 137},
};

// Fruits of one kind; 29 to 32 stand alone.
constexpr ItemGroup kGroups[] = {{1, 3}, {4, 7}, {8, 11}, {12, 15}, {16, 18}, {19, 20}, {21, 22}, {23, 24}, {25, 26}, {27, 28}};

// Six rows for six turns. Modulo carries the length of its list, 11 for fruits 8 to 18, while Mask
// carries the length less one. Fruits 4 to 7 and 27 are in no row; 27 shares a group with 28,
// which fills two of the four entries in the last row.
constexpr WishRule kWishes[] = {
    {Draw::Modulo, 3, {1, 2, 3}},      {Draw::Modulo, 11, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {Draw::Mask, 3, {19, 20, 23, 24}}, {Draw::Mask, 3, {21, 22, 25, 26}},
    {Draw::Mask, 1, {29, 31}},         {Draw::Mask, 3, {30, 28, 28, 32}},
};

constexpr ShopTable kFruitShop{
    .itemPattern = "mapplay2/item_%i.png",
    .itemCount = 32,
    .capacity = 35,
    .itemPlaces = kItemPlaces,
    .opening = {},
    .blink = character::kShopBlink,
    .place = 2,
    .turns = 6,
    .firstTurnDelay = 1,
    .handAnchor = {0, 1},
    .liftPoint = {500, 330},
    .landing = {{430, 132}, {500, 128}, {575, 124}},
    .wishes = kWishes,
    .voices = {},
    .groups = kGroups,
    .swapFrom = 27,
    .swapTo = 28,
    .end = {"amthanh/endmap.mp3", 0, true, {400, 220}, 0.8f, {700, 237}, false, 0, 0.6f},
    .shifted = false,
};
// Evaluated while compiling, so a table that isConsistent rejects stops the build.
static_assert(isConsistent(kFruitShop));

// The two shelf fronts lie over the fruits; the right post, added after Mommy, over her.
constexpr Decor kStall[] = {
    {"mapplay2/ban1.png", {0, 60}, {0, 0}, 2},   {"mapplay2/ban2.png", {0, 60}, {0, 0}, 2},
    {"mapplay2/ban4.png", {125, 0}, {0, 0}, 22}, {"mapplay2/ban5.png", {0, 0}, {0, 0}, 22},
    {"mapplay2/ban3.png", {800, 0}, {1, 0}, 30},
};

}  // namespace

MapPlay2::MapPlay2() : ShopScene(kFruitShop) {}

std::unique_ptr<MapPlay2> MapPlay2::create(engine::Context& context) { return createLayer<MapPlay2>(context); }

std::unique_ptr<Scene> MapPlay2::createScene(engine::Context& context) { return createSceneWith<MapPlay2>(context); }

void MapPlay2::createUI() {
    createContentNodes();
    // createMomy has not run yet at this point, so enterMomy cannot count on anything built there.
    enterMomy();
    addBackground("mapplay2/backgroundplay.png");
    buildDecor(*_contentNode, kStall);
    createButton();
    createMomy();
    createItem();
    createThink();
}
