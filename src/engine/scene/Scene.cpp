/*
 * Gives a scene the design size as its content size, and tells the stage's texture cache when the
 * scene is destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Context.h"
#include "engine/render/TextureCache.h"

namespace engine {

Scene::Scene(Context& stageContext) : Node(stageContext) { setContentSize(kDesignSize); }

Scene::~Scene() {
    if (Context* c = context(); c && c->textures) c->textures->oldSceneGone();
}

const char* Scene::layerName() const {
    const auto& c = children();
    return c.empty() ? typeName() : c.front()->typeName();
}

}  // namespace engine
