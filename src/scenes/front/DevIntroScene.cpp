/*
 * Plays a timed logo intro and then moves on to the menu. Once init has built the nodes, two
 * action sequences run side by side, one on the logo and one on the layer, and they agree only
 * through their durations.
 */
#include "scenes/front/DevIntroScene.h"

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "app/host/HostCalls.h"
#include "character/CelebrationBurst.h"
#include "engine/action/Action.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Picture.h"
#include "scenes/LayerFactory.h"

using namespace engine;

std::unique_ptr<DevIntroScene> DevIntroScene::create(engine::Context& context) { return createLayer<DevIntroScene>(context); }
std::unique_ptr<Scene> DevIntroScene::createScene(engine::Context& context) { return createSceneWith<DevIntroScene>(context); }

DevIntroScene::~DevIntroScene() = default;

bool DevIntroScene::init() {
    if (!Layer::init()) return false;
    my_Hide_AdMod();
    createUI();
    return true;
}

void DevIntroScene::createUI() {
    auto* logo = add(make<Picture>("Intro/introdev/bglogo.png"), -1);
    logo->setPosition(400, 240);
    logo->setOpacity(0);
    logo->runAction(sequence(fadeIn(1), delay(1), fadeOut(1)));

    // The sound starts at 1 s, when the logo is fully in, and the menu is asked for at 1 + 2 = 3
    // s, just as the logo's 1 + 1 + 1 s end. Change both sequences together.
    runAction(sequence(delay(1), call([] { GameApp::runAudioEffect("Intro/introdev/music.mp3"); }), delay(2),
                       call([] { replaceScene(SceneId::Menu, 1.0f); })));

    // The logo's sparkle is the celebration burst left running: the same sparks, never removed.
    auto emitter = make<ParticleEmitter>(character::celebrationBurstSettings());
    emitter->setTexture("test.png");
    emitter->setPosition(400, 240);
    add(std::move(emitter), 10);
}
