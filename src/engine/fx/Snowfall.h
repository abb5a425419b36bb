#pragma once
// A ready-made snowfall: soft flakes drifting down across an area from its top edge.
#include <memory>

#include "engine/fx/ParticleEmitter.h"

namespace engine {

// `area` is the width and height the snow covers; place the emitter at the top edge's middle.
std::unique_ptr<ParticleEmitter> createSnowfall(Context& context, int capacity, Size area);

}  // namespace engine
