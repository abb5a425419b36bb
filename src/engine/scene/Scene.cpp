#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

#include "engine/core/Context.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Picture.h"

namespace engine {
namespace {

// Every scene that exists: what their pictures show stays when another scene goes.
std::vector<const Scene*>* liveScenes(Context* c) { return c ? &c->liveScenes : nullptr; }

void collectTextures(const Node& n, std::vector<TextureId>& out) {
    if (n.drawKind() == Node::kDrawPicture) {
        if (auto& p = static_cast<const Picture&>(n); p.hasImage()) out.push_back(p.texture());
    }
    for (const Node* c : n.children()) collectTextures(*c, out);
}

}  // namespace

Scene::Scene() {
    setContentSize(kDesignSize);
    if (auto* scenes = liveScenes(context())) scenes->push_back(this);
}

Scene::~Scene() {
    auto* scenes = liveScenes(context());
    if (!scenes) return;
    scenes->erase(std::remove(scenes->begin(), scenes->end(), this), scenes->end());
    std::vector<TextureId> inUse;
    for (const Scene* s : *scenes) collectTextures(*s, inUse);
    context()->textures->releaseUnused(inUse);
}

const char* Scene::layerName() const {
    const auto& c = children();
    return c.empty() ? typeName() : c.front()->typeName();
}

}  // namespace engine
