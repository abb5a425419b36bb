// A button and a sound: pressing the green button rings a bell and makes the button bounce.
// The button lives in a menu, which takes the touches that begin on it.
#include "ExampleRun.h"
#include "engine/action/Action.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Menu.h"
#include "engine/stage/Stage.h"

namespace {

void onPress(engine::Stage& stage, engine::ImageButton* button) {
    using namespace engine;
    stage.audio().playEffect("ding.wav");
    // Stopping first lets a quick second press start the bounce afresh.
    button->stopAllActions();
    button->setScale(1);
    button->runAction(sequence(scaleTo(0.08f, 1.25f), scaleTo(0.12f, 0.9f), scaleTo(0.1f, 1.0f)));
}

std::unique_ptr<engine::Scene> buildScene(engine::Stage& stage) {
    using namespace engine;
    auto scene = Scene::create(stage.context());
    auto* menu = scene->add(scene->make<Menu>());
    auto* button = menu->addButton(
        scene->make<ImageButton>("button.png", "button_pressed.png", [&stage](ImageButton* b) { onPress(stage, b); }));
    button->setPosition(400, 240);
    button->setScale(1.5f);
    return scene;
}

}  // namespace

int main(int argc, char** argv) { return example::run(argc, argv, "A button and a sound", EXAMPLE_ASSETS, buildScene); }
