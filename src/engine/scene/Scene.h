#pragma once
// The root of a running node tree, and the full-screen layer that game scenes derive from.
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

constexpr Size kDesignSize{800, 480};

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create(Context& context) { return std::unique_ptr<Scene>(new Scene(context)); }
    // Releases the pictures that only this scene used (see TextureCache::oldSceneGone).
    ~Scene() override;
    const char* typeName() const override { return "Scene"; }
    // The class name of the scene's own layer (its first child), for the trace.
    const char* layerName() const;

protected:
    explicit Scene(Context& context);
};

class Layer : public Node {
public:
    const char* typeName() const override { return "Layer"; }
    // Initialises the layer base; game scenes call it first in their own init.
    virtual bool init() {
        setContentSize(kDesignSize);
        return true;
    }
};

}  // namespace engine
