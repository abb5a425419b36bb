// A picture that moves and turns: a kite over the sky flies from side to side, rocking as it
// goes, and its size breathes. Everything it does is a timed action on one node.
#include "ExampleRun.h"
#include "engine/action/Action.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"

namespace {

std::unique_ptr<engine::Scene> buildScene(engine::Stage& stage) {
    using namespace engine;
    // The scene is made on the stage it runs on; what it holds it makes from itself.
    auto scene = Scene::create(stage.context());
    auto* sky = scene->add(scene->make<Picture>("sky.png"));
    sky->setAnchor({0, 0});

    auto* kite = scene->add(scene->make<Picture>("kite.png"), 1);
    kite->setPosition(200, 300);
    // Across and back, 3 s each way, forever.
    kite->runAction(forever(sequence(moveBy(3, {400, 0}), moveBy(3, {-400, 0}))));
    // Rocking 20 degrees either side (clockwise is positive).
    kite->runAction(forever(sequence(rotateTo(0.75f, 20), rotateTo(1.5f, -20), rotateTo(0.75f, 0))));
    // Nearer and farther: the scale grows and shrinks in time with the crossing.
    kite->runAction(forever(sequence(scaleTo(1.5f, 1.4f), scaleTo(1.5f, 1.0f))));
    return scene;
}

}  // namespace

int main(int argc, char** argv) { return example::run(argc, argv, "A picture that moves", EXAMPLE_ASSETS, buildScene); }
