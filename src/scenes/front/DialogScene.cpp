#include "scenes/front/DialogScene.h"

#include "app/GameApp.h"
#include "app/host/HostCalls.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"
#include "scenes/LayerFactory.h"

using namespace engine;

std::unique_ptr<DialogScene> DialogScene::create(engine::Context& context) { return createLayer<DialogScene>(context); }

DialogScene::~DialogScene() = default;

void DialogScene::onEnter() {
    Layer::onEnter();
    // Listeners stay with the node across leave and enter, so the handler is added only once.
    if (listeners().keyReleased.empty())
        listeners().keyReleased.push_back([this](Key key, InputEvent& event) { onKeyReleased(key, event); });
}

bool DialogScene::init() {
    if (!Layer::init()) return false;
    my_Hide_AdMod();

    auto* shade = add(make<Picture>("dialogexit/Layer.png"));
    shade->setAnchor({0, 0});
    shade->setPosition(0, 0);

    auto* panel = add(make<Picture>("dialogexit/background.png"));
    panel->setPosition(400, 240);
    float width = panel->contentSize().width;

    struct Choice {
        const char* picture;
        float atWidth;
        void (DialogScene::*press)(ImageButton*);
    };
    // "Yes" on the left, "No" on the right, their centres 5 points above the panel's bottom.
    constexpr Choice kChoices[] = {
        {"dialogexit/bt_NO.png", 0.75f, &DialogScene::clickNo},
        {"dialogexit/bt_YES.png", 0.25f, &DialogScene::clickYes},
    };
    for (const Choice& c : kChoices) {
        auto* menu = panel->add(make<Menu>());
        menu->addButton(make<ImageButton>(c.picture, c.picture, [this, press = c.press](ImageButton* b) { (this->*press)(b); }));
        menu->setAnchor({0, 0});
        menu->setPosition(c.atWidth * width, 5);
    }
    return true;
}

void DialogScene::onKeyReleased(Key key, InputEvent& event) {
    if (key != Key::Back) return;
    close();
    event.stop();
}

void DialogScene::clickYes(ImageButton*) { GameApp::stage()->end(); }

void DialogScene::clickNo(ImageButton*) { close(); }

DialogScene* DialogScene::openOverScene() {
    engine::Stage* stage = GameApp::stage();
    if (!stage) return nullptr;
    return static_cast<DialogScene*>(Overlay::open(create(stage->context()), Covers::NewestChild, 0));
}

void my_Show_Dialog_Exit() { DialogScene::openOverScene(); }

void askToLeaveWithClick() {
    GameApp::runAudioEffect("sounds/home/category_selection_1.mp3");
    my_Show_Dialog_Exit();
}
