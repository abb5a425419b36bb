#pragma once
// What a parent does when the child has got the game into some state: bring the app back to
// the screen, lift every finger, close the exit question with "No", then press the home button
// (or the way forward where a scene has none). The game must reach the home menu within
// `limit` seconds of game time.
#include <map>
#include <string>

#include "GameSession.h"

namespace monkey {

// Fingers still on the screen, by touch id.
using HeldTouches = std::map<int, engine::Vec2>;

// True when the home menu runs; otherwise says in `why` where the game got stuck.
bool rescue(GameSession& game, HeldTouches& held, double limit, std::string& why);

}  // namespace monkey
