#include "scenes/front/PolicyScene.h"

#include "scenes/SceneTable.h"
#include "app/host/Host.h"
#include "app/host/HostCalls.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Picture.h"
#include "engine/scene/TouchArea.h"
#include "scenes/LayerFactory.h"

using namespace engine;

std::unique_ptr<PolicyScene> PolicyScene::create(engine::Context& context) { return createLayer<PolicyScene>(context); }
std::unique_ptr<Scene> PolicyScene::createScene(engine::Context& context) { return createSceneWith<PolicyScene>(context); }

PolicyScene::~PolicyScene() = default;

bool PolicyScene::init() {
    if (!Layer::init()) return false;
    my_Hide_AdMod();

    auto* background = add(make<Picture>(kBackground));
    background->setAnchor({0, 0});
    background->setPosition(0, 0);

    // The desktop shows no ads, so its notice says so; the ad-showing host's notice names them.
    add(make<Picture>(host().showsAds() ? kNoticeWithAds : kNoticeWithoutAds))->setPosition(400, 240);

    // The link line of the notice; the area reaches past the left edge of the screen.
    auto* link = add(make<TouchArea>(Size{380, 45}, [this](TouchArea* a, TouchPhase p) { openWeb(a, p); }));
    link->setPosition(156, 198);

    auto ok = make<ImageButton>(kOkButton, kOkButton, [this](ImageButton* b) { clickYes(b); });
    float okHeight = ok->contentSize().height;
    auto* menu = add(make<Menu>(), 10);
    menu->addButton(std::move(ok));
    menu->setAnchor({0.5f, 0});
    menu->setPosition(400, okHeight / 2 + 15);
    return true;
}

void PolicyScene::openWeb(TouchArea*, TouchPhase touchEventType) {
    if (touchEventType == TouchPhase::Ended) my_Open_Web();
}

void PolicyScene::clickYes(ImageButton*) { replaceScene(SceneId::DevIntro, 1.0f); }
