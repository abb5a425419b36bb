/*
 * Keeps one set of emitter settings and uses it both to prepare room on the stage and to make each
 * burst, so the two agree. Making a burst also starts its timed removal on the scene, before the
 * caller has added the burst.
 */
#include "character/CelebrationBurst.h"

#include "engine/action/Action.h"

namespace character {

engine::EmitterSettings celebrationBurstSettings() {
    engine::EmitterSettings s;
    s.capacity = 500;
    s.texture = "test.png";
    s.duration = -1;
    s.gravity = {0, 0};
    s.angle = 90;
    s.angleVariance = 360;
    s.speed = 600;
    s.speedVariance = 600;
    s.radialAccel = -120;
    s.radialAccelVariance = 0;
    s.tangentialAccel = 30;
    s.tangentialAccelVariance = 0;
    s.positionVariance = {0, 0};
    s.life = 4;
    s.lifeVariance = 1;
    s.startSpin = 0;
    s.startSpinVariance = 0;
    s.endSpin = 0;
    s.endSpinVariance = 0;
    s.startColor = {0.5f, 0.5f, 0.5f, 1.0f};
    s.startColorVariance = {0.5f, 0.5f, 0.5f, 1.0f};
    s.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
    s.endColorVariance = {0.1f, 0.1f, 0.1f, 0.2f};
    s.startSize = 15;
    s.startSizeVariance = 30;
    s.endSize = -1;
    // 500 sparks over 4 s give 125 a second, so about 87 are due in the 0.7 s before removal.
    s.emissionRate = float(s.capacity) / s.life;
    s.additive = true;
    // It never finishes by itself (duration -1); the timed removal ends it.
    s.removeWhenFinished = true;
    return s;
}

void prepareCelebrationBurst(engine::Node& scene) {
    if (engine::Context* c = scene.context()) engine::ParticleEmitter::prepare(*c, celebrationBurstSettings());
}

std::unique_ptr<engine::ParticleEmitter> makeCelebrationBurst(engine::Node& scene) {
    auto burst = scene.make<engine::ParticleEmitter>(celebrationBurstSettings());
    burst->setPosition(160, 240);
    engine::Node* raw = burst.get();
    // The bare pointer must still be valid after 0.7 s: while the scene lives, nothing else may
    // destroy the burst earlier.
    scene.runAction(engine::sequence(engine::delay(0.7f), engine::call([raw] { raw->removeFromParent(); })));
    return burst;
}

}  // namespace character
