#include "scenes/maps/FoodMarketShelf.h"

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "scenes/kit/SlantedRow.h"

using namespace engine;

namespace shop {
namespace {

// Each food's bottom-right corner steps right and up from its left neighbour's by amounts taken
// from the food's own width, along the boards the shelf picture draws.
constexpr kit::SlantedRow kRows[] = {
    {"mapplay1/1_%i.png",
     1,
     kLowerRowFoods,
     {17, 75},
     [](float w) {
         return Vec2{0.75f * w, w * 30 / 95};
     },
     {1, 0}},
    {"mapplay1/1_%i.png",
     kLowerRowFoods + 1,
     kShelfFoods - kLowerRowFoods,
     {25, 245},
     [](float w) {
         return Vec2{float(0.67 * double(w)), w * 19 / 123};
     },
     {1, 0}},
};
constexpr int kFrontZ = 20;

constexpr Rect kGirlFrame{0, 0, 158, 233};
constexpr float kGirlFrameTime = 0.26f;
constexpr Frame kGirlFrames[] = {
    {"bggirl/bg-girl_0000.png", kGirlFrame}, {"bggirl/bg-girl_0001.png", kGirlFrame}, {"bggirl/bg-girl_0002.png", kGirlFrame},
    {"bggirl/bg-girl_0003.png", kGirlFrame}, {"bggirl/bg-girl_0004.png", kGirlFrame}, {"bggirl/bg-girl_0005.png", kGirlFrame},
};

}  // namespace

void buildFoodMarketShelf(Node& content, const std::function<void(std::unique_ptr<Picture>, int)>& put) {
    auto* shelf = content.add(content.make<Picture>("mapplay1/banleft.png"), 2);
    shelf->setAnchor({0, 0});
    shelf->setPosition(0, 0);
    auto* frame = content.add(content.make<Picture>("mapplay1/khungright.png"), 2);
    frame->setAnchor({1, 0});
    frame->setPosition(800, 0);
    for (const kit::SlantedRow& row : kRows) {
        int z = kFrontZ;
        for (auto& food : kit::makeSlantedRow(content, row)) put(std::move(food), z--);
    }
}

std::unique_ptr<Picture> makeWalkingGirl(const Node& maker, Vec2 from) {
    auto girl = maker.make<Picture>("bggirl/bg-girl_0000.png");
    girl->setPosition(from);
    // Looked up now, not in the frames that first show them.
    for (const Frame& f : kGirlFrames) Picture::prepare(*girl, f.path);
    girl->runAction(forever(animate(kGirlFrames, kGirlFrameTime)));
    girl->runAction(forever(sequence(moveTo(9, {0, from.y}), moveTo(0, {900, from.y}))));
    return girl;
}

}  // namespace shop
