/*
 * Describes the food market as one constant table of sounds, wishes, points and timings, which the
 * constructor hands to ShopScene. createUI then builds the room, starting with the content nodes
 * that the later steps draw on. The foods come from buildFoodMarketShelf through a callback, so
 * the table leaves its item places empty.
 */
#include "scenes/maps/MapPlay1.h"

#include "engine/core/Context.h"
#include "scenes/LayerFactory.h"
#include "scenes/maps/FoodMarketShelf.h"

using namespace engine;
using namespace shop;

namespace {

constexpr OpeningSound kOpening[] = {
    {0, "amthanh/level2/Weareatfoodmarket.LetstakefoodMommylikes.Choosenow!.mp3", false},
    {5.7f, "amthanh/bgs/scene-2.mp3", true},
};

// Seven rows for seven turns, with each of the 15 foods in exactly one row. A Mask number is one
// less than the length of its list: 3 for four foods, 1 for two.
constexpr WishRule kWishes[] = {
    {Draw::Mask, 3, {10, 11, 12, 15}},
    {Draw::Mask, 3, {1, 2, 3, 4}},
    {Draw::Mask, 1, {5, 7}},
    {Draw::Mask, 1, {13, 14}},
    {Draw::Fixed, 0, {8}},
    {Draw::Fixed, 0, {6}},
    {Draw::Fixed, 0, {9}},
};

constexpr ShopTable kFoodMarket{
    .itemPattern = "mapplay1/1_%i.png",
    .itemCount = 15,
    .capacity = 16,
    .itemPlaces = {},
    .opening = kOpening,
    .blink = character::kFoodMarketBlink,
    .place = 1,
    .turns = 7,
    .firstTurnDelay = 5.5f,
    .handAnchor = {0.5f, 0.5f},
    .liftPoint = {500, 330},
    .landing = {{430, 132}, {500, 128}, {575, 124}},
    .wishes = kWishes,
    .voices = {},
    .groups = {},
    .swapFrom = 0,
    .swapTo = 0,
    .end = {"amthanh/level2/Welldone!Letsmovetothefruitshop!.mp3", 0, true, {300, 220}, 0.5f, {-400, 237}, true, 0, 2.6f},
    .shifted = false,
};
static_assert(isConsistent(kFoodMarket));

}  // namespace

MapPlay1::MapPlay1() : ShopScene(kFoodMarket) {}

std::unique_ptr<MapPlay1> MapPlay1::create(engine::Context& context) { return createLayer<MapPlay1>(context); }

std::unique_ptr<Scene> MapPlay1::createScene(engine::Context& context) { return createSceneWith<MapPlay1>(context); }

void MapPlay1::createUI() {
    createContentNodes();
    addBackground("mapplay1/backgroundplay.png");

    _contentNode->add(makeWalkingGirl(*this, {641, 324}), 1);
    buildFoodMarketShelf(*_contentNode, [this](std::unique_ptr<Picture> food, int z) {
        addShelfItem(std::move(food), z);
        if (_itemCount == kLowerRowFoods) context()->log.debug("LOG %i", _itemCount);
    });

    createButton();
    createMomy();
    createThink();
}

void MapPlay1::createMomy() {
    ShopScene::createMomy();
    // The base has to build her first; the other shops call enterMomy from createUI, ahead of
    // createMomy.
    enterMomy();
}
