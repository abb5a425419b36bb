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

    // A node the scene keeps off its tree to lay over it again and again (the exit question),
    // made as the scene is built, so that showing it takes nothing from the heap. It goes with
    // the scene; takeAside() hands it out (null when none waits).
    void keepAside(std::unique_ptr<Node> node) { _aside = std::move(node); }
    std::unique_ptr<Node> takeAside() { return std::move(_aside); }

protected:
    explicit Scene(Context& context);

private:
    std::unique_ptr<Node> _aside;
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
