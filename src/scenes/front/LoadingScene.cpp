#include "scenes/front/LoadingScene.h"

#include <cmath>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "app/host/HostCalls.h"
#include "engine/action/Action.h"
#include "engine/stage/Stage.h"
#include "scenes/LayerFactory.h"
#include "scenes/Place.h"
#include "scenes/front/DialogScene.h"
#include "scenes/kit/Listen.h"

using namespace engine;

namespace {

constexpr float kFillSeconds = 2;

// Time of a frame the preloading may use to turn decoded pictures into textures.
constexpr double kPreloadSecondsPerFrame = 0.004;

// The pictures the next map shows: its own folders, and Mommy's, the hints' and the buttons',
// which every map shows.
std::vector<std::string> picturesOf(int mapNumber) {
    const Place* place = findPlace(mapNumber);
    if (!place) return {};
    std::vector<std::string> out;
    for (const char* folder : place->folders)
        if (folder) out.push_back(folder);
    for (const char* folder : {"character", "utity", "uibutton"}) out.push_back(folder);
    return out;
}

}  // namespace

std::unique_ptr<Scene> LoadingScene::createScene(engine::Context& context) { return createSceneWith<LoadingScene>(context); }

std::unique_ptr<LoadingScene> LoadingScene::create(engine::Context& context) { return createLayer<LoadingScene>(context); }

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

    auto background = make<Picture>("loading/background.png");
    background->setAnchor({0, 0});
    background->setPosition({0, 0});
    add(std::move(background), 0);

    auto logo = make<Picture>("loading/logo.png");
    logo->setPosition({400, 350});
    logo->runAction(forever(sequence(scaleTo(2, 1.1f), scaleTo(2, 1.0f))));
    add(std::move(logo), 0);

    auto star = make<Picture>("loading/star.png");
    star->setPosition({x0, 85});
    _star = add(std::move(star), 10);

    auto frame = make<Picture>("loading/bgprocessBar.png");
    frame->setAnchor({0, 0.5f});
    frame->setPosition({x0, 80});
    add(std::move(frame), 1);

    auto bar = make<Picture>("loading/processBar.png");
    bar->setRegion({0, 0, 0, _barHeight});
    bar->setAnchor({0, 0.5f});
    bar->setPosition({x0, 80});
    _bar = add(std::move(bar), 1);

    kit::listenToKeys(*this);
    scheduleUpdate([this](float dt) { update(dt); });
    return true;
}

void LoadingScene::update(float dt) {
    // Started once the fade no longer shows the scene before this one, whose pictures have
    // then gone, so that they and the next map's never take memory together. What it prepares
    // is kept for the scene that begins after this one.
    Stage* stage = GameApp::stage();
    if (!_preloader && !stage->showsLeaving())
        _preloader = std::make_unique<Preloader>(*context(), picturesOf(_mapNumber), stage->renderer());
    if (_preloader) _preloader->step(kPreloadSecondsPerFrame);
    _elapsed += dt;
    if (_elapsed > kFillSeconds && !_adShown) {
        _adShown = true;
        my_Show_Interstitial();
    }
    if (_elapsed > kFillSeconds) {
        if (_routed) return;
        _routed = true;
        if (findPlace(_mapNumber)) replaceScene(placeScene(_mapNumber));
        return;
    }
    const float w = _barWidth * _elapsed / kFillSeconds;
    _bar->setRegion({0, 0, w, _barHeight});
    _bar->setAnchor({0, 0.5f});
    _star->setPosition({(800 - _barWidth) / 2 + w, _star->position().y});
}

void LoadingScene::onKeyReleased(Key key, InputEvent&) {
    if (key == Key::Back) askToLeaveWithClick();
}
