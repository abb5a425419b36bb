#pragma once
// The spray of sparks that crowns a good choice in the maps.
#include <memory>

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace character {

// The burst's fixed settings: 500 sparks of "test.png" thrown every way and pulled back, 125 a second.
engine::EmitterSettings celebrationBurstSettings();

// Keeps room on the stage of `scene` for a burst's sparks: a scene that shows bursts calls it as
// it builds, so that the burst of a good choice takes nothing from the heap in the middle of play.
void prepareCelebrationBurst(engine::Node& scene);

// A new burst, not yet in the tree: the caller places it and adds it to `scene` in the same frame.
// Its removal 0.7 s later runs on `scene`, so it goes with the scene if that is replaced first.
std::unique_ptr<engine::ParticleEmitter> makeCelebrationBurst(engine::Node& scene);

}  // namespace character
