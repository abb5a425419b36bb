#include "app/Scenes.h"

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "scenes/front/DevIntroScene.h"
#include "scenes/front/LoadingScene.h"
#include "scenes/front/PolicyScene.h"
#include "scenes/maps/MapPlay0.h"
#include "scenes/maps/MapPlay1.h"
#include "scenes/maps/MapPlay2.h"
#include "scenes/maps/MapPlay3.h"
#include "scenes/maps/MapPlay4.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/select/SelectScene.h"

namespace {

using Factory = std::unique_ptr<engine::Scene> (*)();

struct Row {
    SceneId id;
    Factory create;
};

// One row per scene of the game.
const Row kScenes[] = {
    {SceneId::Policy, &PolicyScene::createScene},
    {SceneId::DevIntro, &DevIntroScene::createScene},
    {SceneId::Menu, &MenuScene::createScene},
    {SceneId::Select, &SelectScene::createScene},
    {SceneId::Loading, &LoadingScene::createScene},
    {SceneId::MapPlay0, &MapPlay0::createScene},
    {SceneId::MapPlay1, &MapPlay1::createScene},
    {SceneId::MapPlay2, &MapPlay2::createScene},
    {SceneId::MapPlay3, &MapPlay3::createScene},
    {SceneId::MapPlay4, &MapPlay4::createScene},
};

}  // namespace

std::unique_ptr<engine::Scene> createScene(SceneId id) {
    for (const Row& r : kScenes)
        if (r.id == id && r.create) return r.create();
    engine::warnOnce("scene:" + std::to_string(int(id)), "scene %d is not part of the game yet", int(id));
    return nullptr;
}

void replaceScene(SceneId id, float fadeSeconds) {
    if (auto scene = createScene(id)) engine::Stage::current().replaceScene(std::move(scene), fadeSeconds);
}
