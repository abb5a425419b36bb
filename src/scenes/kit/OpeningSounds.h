#pragma once
// The voice lines and the track a scene opens with, as a table: they play on the music channel
// one after another, on the scene's own clock, so an exit dialog holds them back.
#include <span>

#include "engine/scene/Node.h"

namespace kit {

// A step of a scene's opening, `after` seconds after the previous one (the first one at once
// when its `after` is 0).
struct OpeningSound {
    float after;
    const char* file;
    bool loop;
};

// Starts the sounds due at once now and runs the rest on `scene`.
void playOpening(engine::Node& scene, std::span<const OpeningSound> sounds);

}  // namespace kit
