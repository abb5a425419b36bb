/*
 * Sets up the toy shop from constant tables and leaves the play itself to ShopScene, which
 * receives the shop table in the constructor. Wishes, places and voices refer to toys by number,
 * so renumbering a toy means changing all of them. createUI makes the content nodes first, then
 * hangs the shelves and cars on them before the toys are created.
 */
#include "scenes/maps/MapPlay3.h"

#include "scenes/LayerFactory.h"
#include "scenes/maps/ShopDecor.h"

using namespace engine;
using namespace shop;

namespace {

constexpr OpeningSound kOpening[] = {
    {0, "amthanh/level3/Bythewayletsdropintoyshopandbuysometoyforbaby.Letschoosesomelovelytoy.mp3", false},
    {6.7f, "amthanh/bgs/scene-3.mp3", true},
};

// Seventeen places, as many as itemCount. The first eight run down the lower shelf from right to
// left, y 261 to 114; the other nine do the same on the upper one, y 353 to 283.
constexpr Vec2 kItemPlaces[] = {
    {360, 261}, {309, 232}, {260, 236}, {202, 192}, {145, 161}, {108, 153}, {63, 129}, {38, 114}, {348, 353},
    {286, 345}, {239, 344}, {196, 324}, {160, 324}, {125, 313}, {93, 300},  {51, 292}, {24, 283},
};

// Each of the 17 toys stands in exactly one row, and the six rows match the six turns. Lists of
// three or five use Modulo with their length; lists of two use Mask with 1.
constexpr WishRule kWishes[] = {
    {Draw::Modulo, 3, {1, 6, 4}}, {Draw::Modulo, 3, {2, 7, 8}}, {Draw::Mask, 1, {3, 5}},
    {Draw::Mask, 1, {9, 10}},     {Draw::Mask, 1, {11, 12}},    {Draw::Modulo, 5, {13, 14, 15, 16, 17}},
};

// Keyed by toy number. Every toy named here also occurs in kWishes, and the other eleven have no
// line.
constexpr WishVoice kVoices[] = {
    {3, "amthanh/level3/Ilikethehummingtop.mp3"},     {4, "amthanh/level3/Iwouldlikthisstagbeetlecar.mp3"},
    {7, "amthanh/level3/Iwantthiselectricorgan.mp3"}, {9, "amthanh/level3/theball.mp3"},
    {11, "amthanh/level3/Ilikecoulorrings.mp3"},      {15, "amthanh/level3/thebluedoll.mp3"},
};

constexpr ShopTable kToyShop{
    .itemPattern = "mapplay3/item_%i.png",
    .itemCount = 17,
    .capacity = 35,
    .itemPlaces = kItemPlaces,
    .opening = kOpening,
    .blink = character::kShopBlink,
    .place = 3,
    .turns = 6,
    .firstTurnDelay = 6,
    .handAnchor = {0, 1},
    .liftPoint = {500, 330},
    .landing = {{430, 132}, {500, 128}, {575, 124}},
    .wishes = kWishes,
    .voices = kVoices,
    .groups = {},
    .swapFrom = 0,
    .swapTo = 0,
    .end = {"amthanh/endmap.mp3", 1, true, {400, 220}, 0.5f, {-400, 237}, false, 0, 0.6f},
    .shifted = false,
};
static_assert(isConsistent(kToyShop));

// The cars drive behind the shelves: the pictures added after them at their z-order cover them.
constexpr Decor kShelves[] = {
    {"mapplay3/ban1.png", {0, 0}, {0, 0}, 2},
    {"mapplay3/otodichuyen.png", {0, 300}, {0.5f, 0.5f}, 1, Motion::DriveRight},
    {"mapplay3/otodichuyen.png", {600, 320}, {0.5f, 0.5f}, 1, Motion::DriveLeft},
    {"mapplay3/ban2.png", {0, 480}, {0, 1}, 1},
    {"mapplay3/ban4.png", {800, 0}, {1, 0}, 1},
    {"mapplay3/ban5.png", {40, 480}, {0, 1}, 20},
};

}  // namespace

MapPlay3::MapPlay3() : ShopScene(kToyShop) {}

std::unique_ptr<MapPlay3> MapPlay3::create(engine::Context& context) { return createLayer<MapPlay3>(context); }

std::unique_ptr<Scene> MapPlay3::createScene(engine::Context& context) { return createSceneWith<MapPlay3>(context); }

void MapPlay3::createUI() {
    createContentNodes();
    addBackground("mapplay3/backgroundplay.png");
    buildDecor(*_contentNode, kShelves);
    enterMomy();
    createButton();
    createMomy();
    createItem();
    createThink();
}
