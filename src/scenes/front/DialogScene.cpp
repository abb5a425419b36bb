/*
 * Builds the exit question, opens it over the running scene and takes it away again. A dialog is
 * either made on demand and dropped on closing, or made with its scene and passed back and forth
 * between the scene's aside slot and the screen. `_keptAside` tells the two apart when the
 * question closes.
 */
#include "scenes/front/DialogScene.h"

#include "app/GameApp.h"
#include "app/host/HostCalls.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"
#include "scenes/LayerFactory.h"

using namespace engine;

std::unique_ptr<DialogScene> DialogScene::create(engine::Context& context) {
    my_Hide_AdMod();
    return createLayer<DialogScene>(context);
}

DialogScene::~DialogScene() = default;

bool DialogScene::init() {
    if (!Layer::init()) return false;
    // Listeners stay with the node across leave and enter: heard whenever it is on stage.
    listeners().keyReleased.push_back([this](Key key, InputEvent& event) { onKeyReleased(key, event); });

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
        // The handler is copied into the lambda because kChoices is local to init and gone by the
        // time a button is pressed.
        menu->addButton(make<ImageButton>(c.picture, c.picture, [this, press = c.press](ImageButton* b) { (this->*press)(b); }));
        menu->setAnchor({0, 0});
        // The centres lie at fractions of the panel's width: on a panel 400 wide, "Yes" would
        // stand at 100 and "No" at 300.
        menu->setPosition(c.atWidth * width, 5);
    }
    return true;
}

void DialogScene::onKeyReleased(Key key, InputEvent& event) {
    if (key != Key::Back) return;
    closeQuestion();
    // Without this the scene underneath could take the same key release and ask the question
    // again.
    event.stop();
}

void DialogScene::clickYes(ImageButton*) { GameApp::stage()->end(); }

void DialogScene::clickNo(ImageButton*) { closeQuestion(); }

void DialogScene::closeQuestion() {
    auto* scene = dynamic_cast<Scene*>(parent());
    if (!_keptAside || !scene) return close();
    // The dialog leaves the screen but is not destroyed; its ownership goes back to the scene,
    // where openOverScene finds it next time.
    scene->keepAside(closeKeeping());
}

void DialogScene::prepareFor(engine::Scene& scene) {
    // Goes round create(), which would hide the banner already while the scene is being built.
    std::unique_ptr<DialogScene> dialog = createLayer<DialogScene>(*scene.context());
    if (!dialog) return;
    dialog->_keptAside = true;
    dialog->keepRoomToSuspend(1);
    scene.keepRoomForChildren(1);
    scene.keepAside(std::move(dialog));
}

DialogScene* DialogScene::openOverScene() {
    engine::Stage* stage = GameApp::stage();
    if (!stage) return nullptr;
    Scene* scene = stage->runningScene();
    std::unique_ptr<Node> aside = scene ? scene->takeAside() : nullptr;
    std::unique_ptr<DialogScene> dialog(dynamic_cast<DialogScene*>(aside.get()));
    if (dialog) {
        // For a moment both pointers own the same node; letting go here leaves `dialog` as the
        // single owner and prevents a double delete.
        aside.release();
        my_Hide_AdMod();  // as a new one does when it is made
    } else {
        if (scene && aside) scene->keepAside(std::move(aside));  // not ours: left where it was
        dialog = create(stage->context());
    }
    return static_cast<DialogScene*>(Overlay::open(std::move(dialog), Covers::NewestChild, 0));
}

void my_Show_Dialog_Exit() { DialogScene::openOverScene(); }

void askToLeaveWithClick() {
    GameApp::runAudioEffect("sounds/home/category_selection_1.mp3");
    my_Show_Dialog_Exit();
}
