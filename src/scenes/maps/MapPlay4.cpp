/*
 * Sets up the cosmetics shop from constant tables, handed to ShopScene by the constructor, and
 * adds the moving letters that no other shop has. createUI builds the content nodes, scenery,
 * Mommy and goods, then calls createMakeup, which makes one picture per entry of kLetters and
 * starts it on its endless lap. The letters hang on the content node, so that must exist before
 * they are made.
 */
#include "scenes/maps/MapPlay4.h"

#include "engine/scene/Picture.h"
#include "scenes/LayerFactory.h"
#include "scenes/maps/MakeupLetters.h"
#include "scenes/maps/ShopDecor.h"

using namespace engine;
using namespace shop;

namespace {

// "go", the welcome voice 1.5 s later, and the shop's track 4.7 s after that.
constexpr OpeningSound kOpening[] = {
    {0, "amthanh/chooselevel/go.mp3", false},
    {1.5f, "amthanh/level4/WowLetsbuysomecosmeticspleasehelpMommychoosethem.mp3", false},
    {4.7f, "amthanh/bgs/scene-4.mp3", true},
};

// Twenty-two places, as many as itemCount; a new item needs a place here and a higher count.
constexpr Vec2 kItemPlaces[] = {
    {190, 238}, {280, 238}, {157, 231}, {311, 227}, {183, 210}, {233, 202}, {271, 208}, {106, 178},
    {142, 156}, {203, 146}, {345, 171}, {322, 156}, {286, 148}, {246, 142}, {408, 135}, {404, 179},
    {364, 110}, {288, 96},  {191, 102}, {124, 112}, {71, 131},  {38, 167},
};

// Item 7 is never wished for.
constexpr WishRule kWishes[] = {
    {Draw::Mask, 3, {3, 4, 5, 6}},     {Draw::Mask, 1, {1, 2}},   {Draw::Modulo, 3, {8, 9, 10}},     {Draw::Mask, 1, {15, 16}},
    {Draw::Mask, 3, {19, 20, 21, 22}}, {Draw::Mask, 1, {17, 18}}, {Draw::Mask, 3, {11, 12, 13, 14}},
};

// Items 15 and 16 share one recording, as do 17 and 18, because either of the pair can be drawn
// for the same wish. Items without an entry have no spoken line.
constexpr WishVoice kVoices[] = {
    {2, "amthanh/level4/pinkskincream.mp3"}, {6, "amthanh/level4/greennailpaint.mp3"},
    {13, "amthanh/level4/bluelipstick.mp3"}, {15, "amthanh/level4/cheekbrush.mp3"},
    {16, "amthanh/level4/cheekbrush.mp3"},   {17, "amthanh/level4/eyeliner.mp3"},
    {18, "amthanh/level4/eyeliner.mp3"},     {22, "amthanh/level4/violetcheekpowder.mp3"},
};

// Mommy stands 60 points further right, and so do the points the goods fly to.
constexpr ShopTable kCosmeticsShop{
    .itemPattern = "mapplay4/item_%i.png",
    .itemCount = 22,
    .capacity = 35,
    .itemPlaces = kItemPlaces,
    .opening = kOpening,
    .blink = character::kShopBlink,
    .place = 4,
    .turns = 7,
    .firstTurnDelay = 6,
    .handAnchor = {0, 1},
    .liftPoint = {560, 330},
    .landing = {{490, 132}, {560, 128}, {635, 124}},
    .wishes = kWishes,
    .voices = kVoices,
    .groups = {},
    .swapFrom = 0,
    .swapTo = 0,
    .end = {"amthanh/level4/VerygoodWelldoneGobacktochoosescreentoplayagain.mp3", 1, false, {}, 1, {}, false, 5.5f, 4.5f},
    .shifted = true,
};
static_assert(isConsistent(kCosmeticsShop));

// The three lamps run out of step: cycles of 7 s, 7 s and 12 s.
constexpr Decor kShelves[] = {
    {"mapplay4/ban1.png", {0, 0}, {0, 0}, 2},
    {"mapplay3/otodichuyen.png", {0, 300}, {0.5f, 0.5f}, 1, Motion::DriveRight},
    {"mapplay3/otodichuyen.png", {0, 310}, {0.5f, 0.5f}, 1, Motion::DriveLeft},
    {"mapplay4/ban2.png", {0, 480}, {0, 1}, 1},
    {"mapplay4/ban4.png", {800, 130}, {1, 0}, 1},
    {"mapplay4/ban5.png", {100, 456}, {0, 1}, 0},
    {"mapplay4/ban6.png", {230, 480}, {0.5f, 1}, 4},
    {"mapplay4/ban7.png", {230, 470}, {0.5f, 1}, 3},
    {"mapplay4/den1.png", {90, 420}, {0.5f, 1}, 2, Motion::Glow, 3, 4},
    {"mapplay4/den2.png", {230, 380}, {0.5f, 1}, 2, Motion::Glow, 5, 2},
    {"mapplay4/den3.png", {370, 420}, {0.5f, 1}, 2, Motion::Glow, 6, 6},
};

}  // namespace

MapPlay4::MapPlay4() : ShopScene(kCosmeticsShop) {}

std::unique_ptr<MapPlay4> MapPlay4::create(engine::Context& context) { return createLayer<MapPlay4>(context); }

std::unique_ptr<Scene> MapPlay4::createScene(engine::Context& context) { return createSceneWith<MapPlay4>(context); }

void MapPlay4::createUI() {
    createContentNodes();
    addBackground("mapplay4/backgroundplay.png");
    buildDecor(*_contentNode, kShelves);
    // As in the toy shop, this comes after the scenery but before createMomy.
    enterMomy();
    createButton();
    createMomy();
    createItem();
    createMakeup();
    createThink();
}

// All letters are started together, so their spacing depends on their homes and on how long each
// lap takes.
void MapPlay4::createMakeup() {
    for (const makeup::Letter& l : makeup::kLetters) createMakeup(l.number, l.home);
}

// Laps take nearly the same time for every home, since the homes lie close to the line between the
// last path point and the first. For m at (170, 385) the visible legs add up to about 378 points,
// 18.9 s at 20 points a second; for p at (321, 382) it is about 380 points, 19.0 s. The hidden leg
// of 370 points adds 3.7 s to both. A home far off that line would let its letter drift away from
// the others.
void MapPlay4::createMakeup(int number, Vec2 home) {
    auto letter = make<Picture>("mapplay4/m.png");
    letter->setPicture(makeup::letterPicture(number));
    letter->setPosition(home);
    // The move leaves the local pointer empty, so the action has to be started through the pointer
    // that add returns.
    Picture* p = _contentNode->add(std::move(letter), 21);
    p->runAction(makeup::travel(*p, home));
}
