#include "scenes/front/LoadingScene.h"

#include <cmath>

#include "app/GameApp.h"
#include "app/Scenes.h"
#include "app/host/HostCalls.h"
#include "engine/action/Action.h"
#include "scenes/LayerFactory.h"
#include "scenes/front/DialogScene.h"

using namespace engine;

namespace {

constexpr float kFillSeconds = 2;

// The map each stored number opens.
struct Route {
    int mapNumber;
    SceneId scene;
};
constexpr Route kRoutes[] = {
    {0, SceneId::MapPlay0}, {1, SceneId::MapPlay1}, {2, SceneId::MapPlay2},
    {3, SceneId::MapPlay3}, {4, SceneId::MapPlay4},
};

}  // namespace

std::unique_ptr<Scene> LoadingScene::createScene() { return createSceneWith<LoadingScene>(); }

std::unique_ptr<LoadingScene> LoadingScene::create() { return createLayer<LoadingScene>(); }

LoadingScene::~LoadingScene() = default;

bool LoadingScene::init() {
    if (!Layer::init()) return false;
    _elapsed = 0;
    _routed = false;
    _adShown = false;
    _barHeight = 39;
    _barWidth = 315;
    _mapNumber = GameApp::getScene();
    my_Load_Interstitial();
    my_Hide_AdMod();

    // The bar's left end sits on a whole point.
    const float x0 = std::floor((800 - _barWidth) / 2);

    auto background = Picture::create("loading/background.png");
    background->setAnchor({0, 0});
    background->setPosition({0, 0});
    add(std::move(background), 0);

    auto logo = Picture::create("loading/logo.png");
    logo->setPosition({400, 350});
    logo->runAction(forever(sequence(scaleTo(2, 1.1f), scaleTo(2, 1.0f))));
    add(std::move(logo), 0);

    auto star = Picture::create("loading/star.png");
    star->setPosition({x0, 85});
    _star = add(std::move(star), 10);

    auto frame = Picture::create("loading/bgprocessBar.png");
    frame->setAnchor({0, 0.5f});
    frame->setPosition({x0, 80});
    add(std::move(frame), 1);

    auto bar = Picture::create("loading/processBar.png");
    bar->setRegion({0, 0, 0, _barHeight});
    bar->setAnchor({0, 0.5f});
    bar->setPosition({x0, 80});
    _bar = add(std::move(bar), 1);

    listeners().keyReleased.push_back([this](Key key, InputEvent& event) { onKeyReleased(key, event); });
    scheduleUpdate([this](float dt) { update(dt); });
    return true;
}

void LoadingScene::update(float dt) {
    _elapsed += dt;
    if (_elapsed > kFillSeconds && !_adShown) {
        _adShown = true;
        my_Show_Interstitial();
    }
    if (_elapsed > kFillSeconds) {
        if (_routed) return;
        _routed = true;
        for (const Route& r : kRoutes)
            if (r.mapNumber == _mapNumber) replaceScene(r.scene);
        return;
    }
    const float w = _barWidth * _elapsed / kFillSeconds;
    _bar->setRegion({0, 0, w, _barHeight});
    _bar->setAnchor({0, 0.5f});
    _star->setPosition({(800 - _barWidth) / 2 + w, _star->position().y});
}

void LoadingScene::onKeyReleased(Key key, InputEvent&) {
    if (key != Key::Back) return;
    GameApp::runAudioEffect("sounds/home/category_selection_1.mp3");
    my_Show_Dialog_Exit();
}
