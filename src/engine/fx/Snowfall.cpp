/*
 * Fills an emitter's settings with fixed values for falling snow and builds the emitter from them;
 * only the capacity and the area come from the caller.
 */
#include "engine/fx/Snowfall.h"

namespace engine {

std::unique_ptr<ParticleEmitter> createSnowfall(Context& context, int capacity, Size area) {
    EmitterSettings s;
    s.capacity = capacity;
    s.duration = -1;
    s.gravity = {0, -4};
    s.angle = -90;
    s.angleVariance = 8;
    s.speed = 38;
    s.speedVariance = 12;
    s.tangentialAccel = 0;
    s.tangentialAccelVariance = 3;
    // Half the width, so that flakes start up to that far left or right of the emitter: 320 either
    // way for an area 640 wide.
    s.positionVariance = {area.width / 2, 0};
    // Long enough to cross the whole area at the slowest speed.
    s.life = area.height / 30.0f;
    s.lifeVariance = 2;
    s.startColor = {1, 1, 1, 0.9f};
    s.startColorVariance = {0, 0, 0, 0.1f};
    s.endColor = {1, 1, 1, 0.6f};
    s.startSize = 9;
    s.startSizeVariance = 4;
    s.endSize = -1;
    s.startSpinVariance = 180;
    s.endSpinVariance = 180;
    s.emissionRate = 8;
    auto e = ParticleEmitter::create(context, s);
    e->setContentSize(area);
    return e;
}

}  // namespace engine
