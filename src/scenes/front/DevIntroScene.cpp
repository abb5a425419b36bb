#include "scenes/front/DevIntroScene.h"

#include "app/GameApp.h"
#include "app/Scenes.h"
#include "app/host/HostCalls.h"
#include "engine/action/Action.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Picture.h"
#include "scenes/LayerFactory.h"

using namespace engine;

namespace {

// A bright, endless sparkle that swirls out from the middle of the screen.
EmitterSettings sparkle() {
    EmitterSettings s;
    s.capacity = 500;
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
    s.endSpin = 0;
    s.endSpinVariance = 0;
    s.startColor = {0.5f, 0.5f, 0.5f, 1.0f};
    s.startColorVariance = {0.5f, 0.5f, 0.5f, 1.0f};
    s.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
    s.endColorVariance = {0.1f, 0.1f, 0.1f, 0.2f};
    s.startSize = 15;
    s.startSizeVariance = 30;
    s.endSize = -1;
    s.emissionRate = float(s.capacity) / s.life;
    s.additive = true;
    return s;
}

}  // namespace

std::unique_ptr<DevIntroScene> DevIntroScene::create() { return createLayer<DevIntroScene>(); }
std::unique_ptr<Scene> DevIntroScene::createScene() { return createSceneWith<DevIntroScene>(); }

DevIntroScene::~DevIntroScene() = default;

bool DevIntroScene::init() {
    if (!Layer::init()) return false;
    my_Hide_AdMod();
    createUI();
    return true;
}

void DevIntroScene::createUI() {
    auto* logo = add(Picture::create("Intro/introdev/bglogo.png"), -1);
    logo->setPosition(400, 240);
    logo->setOpacity(0);
    logo->runAction(sequence(fadeIn(1), delay(1), fadeOut(1)));

    runAction(sequence(delay(1), call([] { GameApp::runAudioEffect("Intro/introdev/music.mp3"); }), delay(2),
                       call([] { replaceScene(SceneId::Menu, 1.0f); })));

    auto emitter = ParticleEmitter::create(sparkle());
    emitter->setTexture("test.png");
    emitter->setPosition(400, 240);
    add(std::move(emitter), 10);
}
