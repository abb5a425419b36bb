#pragma once
// The still and moving pictures a shop's layout is made of, as table rows: shelves, fronts,
// toy cars that drive across the back forever and lamps that dim and glow.
#include <span>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace shop {

enum class Motion {
    None,
    DriveRight,  // to x 900 in 4 s, then again from x 0
    DriveLeft,   // mirrored; to x 0 in 4 s, then again from x 900
    Glow,        // fades out in `fadeOut` s and back in in `fadeIn` s, forever
};

struct Decor {
    const char* file;
    engine::Vec2 at;
    engine::Vec2 anchor;
    int z;
    Motion motion = Motion::None;
    float fadeOut = 0, fadeIn = 0;
};

// Adds the rows to `parent` in order, each with its motion running.
void buildDecor(engine::Node& parent, std::span<const Decor> rows);

}  // namespace shop
