#pragma once
// The letters of "makeup" over the cosmetics shelves. Each travels for ever along one closed
// path: from its place to the right, out of sight at the right end, quickly back to the left end
// while hidden, and home again.
#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace makeup {

struct Letter {
    int number;  // selects the picture: 1 p, 2 u, 3 e, 4 k, 5 a, 6 m
    engine::Vec2 home;
};

// In the order they are made, m to p from left to right.
inline constexpr Letter kLetters[] = {
    {6, {170, 385}}, {5, {205, 383}}, {4, {238, 387}}, {3, {255, 383}}, {2, {294, 385}}, {1, {321, 382}},
};

// The path every letter follows after leaving home, back to home.
inline constexpr engine::Vec2 kPath[] = {{332, 388}, {386, 402}, {418, 416}, {48, 412}, {118, 390}};

inline constexpr float kSeenSpeed = 20;     // points a second
inline constexpr float kHiddenSpeed = 100;  // on the way back from the right end to the left

// The picture of a letter number; anything else shows m.
const char* letterPicture(int number);

// One lap from `home`, forever: hidden between the third and fourth path point.
engine::ActionPtr travel(engine::Node& letter, engine::Vec2 home);

}  // namespace makeup
