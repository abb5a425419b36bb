#include "engine/scene/Scene.h"

namespace engine {

const char* Scene::layerName() const {
    const auto& c = children();
    return c.empty() ? typeName() : c.front()->typeName();
}

}  // namespace engine
