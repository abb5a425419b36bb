// Particles: a fountain of sparks that turn from yellow to red as they fall, its stream
// sweeping from side to side. A touch moves the fountain to the finger.
#include <cmath>
#include <memory>

#include "ExampleRun.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/input/Listener.h"
#include "engine/stage/Stage.h"

namespace {

engine::EmitterSettings fountain() {
    engine::EmitterSettings s;
    s.texture = "spark.png";
    s.capacity = 400;
    s.emissionRate = 120;
    s.life = 2.2f;
    s.lifeVariance = 0.4f;
    s.angle = 90;  // straight up
    s.angleVariance = 15;
    s.speed = 320;
    s.speedVariance = 40;
    s.gravity = {0, -300};
    s.startSize = 22;
    s.startSizeVariance = 6;
    s.endSize = 6;
    s.startColor = {1, 0.9f, 0.3f, 1};
    s.endColor = {0.9f, 0.15f, 0.1f, 0};
    s.additive = true;
    return s;
}

std::unique_ptr<engine::Scene> buildScene(engine::Stage& stage) {
    using namespace engine;
    auto scene = Scene::create(stage.context());
    auto* emitter = scene->add(scene->make<ParticleEmitter>(fountain()));
    emitter->setPosition(400, 60);
    // The stream sweeps from side to side: the settings are read as each spark is let go.
    auto elapsed = std::make_shared<float>(0);
    scene->scheduleUpdate([emitter, elapsed](float dt) {
        *elapsed += dt;
        emitter->settings().angle = 90 + 25 * std::sin(*elapsed * 1.5f);
    });
    // Particles live in the emitter's own space: moving it to the finger takes the sparks in
    // the air along.
    auto follow = [emitter](const std::vector<Touch>& touches, InputEvent&) { emitter->setPosition(touches.front().location); };
    scene->listeners().touch.push_back({follow, follow, {}, {}});
    return scene;
}

}  // namespace

int main(int argc, char** argv) { return example::run(argc, argv, "Particles", EXAMPLE_ASSETS, buildScene); }
