#pragma once
// A row of pictures standing one after another along a shelf board or a rail: each picture's
// point is the one before it moved by a step taken from the picture's own width, so the row
// slants and every item overlaps its neighbour by a share of its size.
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Picture.h"

namespace kit {

struct SlantedRow {
    using Step = engine::Vec2 (*)(float width);
    const char* pattern;  // printf pattern of the item number
    int first, count;     // item numbers first .. first + count - 1
    engine::Vec2 start;   // the point before the first item
    Step step;
    engine::Vec2 anchor;  // the point of each picture that stands on the row
};

// The row's pictures in order, each at its point, made on the stage of `maker`; the caller adds
// them where they belong.
std::vector<std::unique_ptr<engine::Picture>> makeSlantedRow(const engine::Node& maker, const SlantedRow& row);

}  // namespace kit
