#pragma once
// Mommy's two small animations: the blink (the eye hidden for a moment over the eyelid) and the
// talking mouth (three openings in half a second, ending at rest).
#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace character {

// How often a scene blinks and how long the eye stays shut.
struct BlinkTiming {
    float interval;
    float closed;
};
constexpr BlinkTiming kMenuBlink{6, 0.8f};
constexpr BlinkTiming kFoodMarketBlink{6, 0.8f};
constexpr BlinkTiming kShopBlink{5, 1};  // fruit shop, toy shop, cosmetics shop

// Hides the eye and shows it again after `closedSeconds`; the timing runs on `scene`, so it
// pauses and ends with the scene.
void blink(engine::Node& scene, engine::Picture& eye, float closedSeconds);
// Open at once, closed at 0.1 s, open at 0.2 s, closed at 0.3 s, open at 0.4 s, at rest from 0.5 s.
void talk(engine::Picture& mouth);
// The praise line for a random value, by r % 100 from the highest band down.
const char* praiseVoice(uint32_t r);
// The shops' talk: a praise line drawn from the game's random source, and the mouth moving.
void praiseAndTalk(engine::Picture& mouth);

}  // namespace character
