#pragma once
// The food market's backdrop as the market and the home menu both show it: the left shelf, the
// right frame, fifteen foods on two slanting rows, and the girl who walks past behind them.
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace shop {

// Foods 1 to 9 stand on the lower row, 10 to 15 on the upper one.
constexpr int kLowerRowFoods = 9;
constexpr int kShelfFoods = 15;

// Adds the shelf and the frame to `content`, then makes the foods in order, each placed on its
// row, and hands each to `put` with its z-order: a food is drawn over the ones to its right.
void buildFoodMarketShelf(engine::Node& content, const std::function<void(std::unique_ptr<engine::Picture>, int)>& put);

// The girl, walking on the spot and across the back: from `from` to the left edge, then again
// and again from beyond the right edge, 9 s each way. Made on the stage of `maker`.
std::unique_ptr<engine::Picture> makeWalkingGirl(const engine::Node& maker, engine::Vec2 from);

}  // namespace shop
