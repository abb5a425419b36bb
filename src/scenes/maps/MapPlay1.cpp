#include "scenes/maps/MapPlay1.h"

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "scenes/LayerFactory.h"

using namespace engine;
using namespace shop;

namespace {

constexpr OpeningSound kOpening[] = {
    {0, "amthanh/level2/Weareatfoodmarket.LetstakefoodMommylikes.Choosenow!.mp3", false},
    {5.7f, "amthanh/bgs/scene-2.mp3", true},
};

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

// The girl's six walking frames, each cut to the same rectangle.
constexpr Rect kGirlFrame{0, 0, 158, 233};
constexpr float kGirlFrameTime = 0.26f;

std::unique_ptr<Picture> picture(const char* file, Vec2 at, Vec2 anchor) {
    auto p = Picture::create(file);
    p->setPosition(at);
    p->setAnchor(anchor);
    return p;
}

}  // namespace

MapPlay1::MapPlay1() : ShopScene(kFoodMarket) {}

std::unique_ptr<MapPlay1> MapPlay1::create() { return createLayer<MapPlay1>(); }

std::unique_ptr<Scene> MapPlay1::createScene() { return createSceneWith<MapPlay1>(); }

void MapPlay1::createUI() {
    createContentNodes();
    addBackground("mapplay1/backgroundplay.png");

    auto girl = picture("bggirl/bg-girl_0000.png", {641, 324}, {0.5f, 0.5f});
    std::vector<Frame> frames;
    for (int i = 0; i < 6; ++i) frames.push_back({"bggirl/bg-girl_000" + std::to_string(i) + ".png", kGirlFrame});
    girl->runAction(forever(animate(std::move(frames), kGirlFrameTime)));
    girl->runAction(forever(sequence(moveTo(9, {0, 324}), moveTo(0, {900, 324}))));
    _contentNode->add(std::move(girl), 1);

    _contentNode->add(picture("mapplay1/banleft.png", {0, 0}, {0, 0}), 2);
    _contentNode->add(picture("mapplay1/khungright.png", {800, 0}, {1, 0}), 2);

    // Two rows climbing to the right: each item's bottom-right corner steps right and up from its
    // left neighbour's by amounts taken from the item's own width.
    Vec2 p{17, 75};
    for (int j = 0; j < 9; ++j) {
        auto item = Picture::create(itemPicture(j + 1));
        float w = item->contentSize().width;
        p = {p.x + 0.75f * w, p.y + w * 30 / 95};
        item->setPosition(p);
        item->setAnchor({1, 0});
        addShelfItem(std::move(item), 20 - j);
    }
    log("LOG %i", _itemCount);
    p = {25, 245};
    for (int k = 0; k < 6; ++k) {
        auto item = Picture::create(itemPicture(k + 10));
        float w = item->contentSize().width;
        p = {p.x + float(0.67 * double(w)), p.y + w * 19 / 123};
        item->setPosition(p);
        item->setAnchor({1, 0});
        addShelfItem(std::move(item), 20 - k);
    }

    createButton();
    createMomy();
    createThink();
}

void MapPlay1::createMomy() {
    ShopScene::createMomy();
    enterMomy();
}
