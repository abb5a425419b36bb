/*
 * Turns a scene id into a built scene and hands it to the stage. Ids on the way into play have
 * their own rows here, and the rest are looked up in the place table by their distance from
 * MapPlay0. Scenes that may be left with the back key get their exit question while they are
 * built.
 */
#include "scenes/SceneTable.h"

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "scenes/Place.h"
#include "scenes/front/DevIntroScene.h"
#include "scenes/front/DialogScene.h"
#include "scenes/front/LoadingScene.h"
#include "scenes/front/PolicyScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/select/SelectScene.h"

namespace {

using Factory = std::unique_ptr<engine::Scene> (*)(engine::Context&);

struct Row {
    SceneId id;
    Factory create;
};

// One row per scene on the way into play; the maps come from the place table.
const Row kScenes[] = {
    {SceneId::Policy, &PolicyScene::createScene},   {SceneId::DevIntro, &DevIntroScene::createScene},
    {SceneId::Menu, &MenuScene::createScene},       {SceneId::Select, &SelectScene::createScene},
    {SceneId::Loading, &LoadingScene::createScene},
};

Factory factoryOf(SceneId id) {
    for (const Row& r : kScenes)
        if (r.id == id) return r.create;
    // MapPlay3 is 8 and MapPlay0 is 5, so the place looked up is 3. This needs the map ids to stay
    // together, in place order, at the end of the enum.
    const Place* place = findPlace(int(id) - int(SceneId::MapPlay0));
    return place ? place->create : nullptr;
}

// Every scene but the two on the way in asks the exit question on the back key.
bool asksToLeave(SceneId id) { return id != SceneId::Policy && id != SceneId::DevIntro; }

}  // namespace

std::unique_ptr<engine::Scene> createScene(engine::Context& context, SceneId id) {
    if (Factory create = factoryOf(id)) {
        std::unique_ptr<engine::Scene> scene = create(context);
        // A factory gives null when its layer's init fails; that null goes back to the caller as
        // it is.
        if (scene && asksToLeave(id)) DialogScene::prepareFor(*scene);
        return scene;
    }
    context.log.warnOnce("scene:" + std::to_string(int(id)), "scene %d is not part of the game yet", int(id));
    return nullptr;
}

std::unique_ptr<engine::Scene> firstScene(engine::Context& context) { return createScene(context, SceneId::Policy); }

void replaceScene(SceneId id, float fadeSeconds) {
    engine::Stage* stage = GameApp::stage();
    if (!stage) return;
    // The new scene is built first, so if that fails the running one simply stays.
    if (auto scene = createScene(stage->context(), id)) stage->replaceScene(std::move(scene), fadeSeconds);
}
