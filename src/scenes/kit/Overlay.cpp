#include "scenes/kit/Overlay.h"

#include <algorithm>

#include "app/GameApp.h"
#include "engine/stage/Stage.h"

namespace kit {

Overlay* Overlay::open(std::unique_ptr<Overlay> overlay, Covers covers, int z) {
    engine::Scene* scene = GameApp::stage() ? GameApp::stage()->runningScene() : nullptr;
    if (!overlay || !scene) return nullptr;
    GameApp::stage()->cancelTouches();
    std::vector<engine::Node*> children = scene->children();
    if (covers == Covers::NewestChild && !children.empty()) children = {children.back()};
    for (engine::Node* child : children) {
        if (!child->isRunning()) continue;
        child->onExit();
        overlay->_suspended.push_back(child);
    }
    return static_cast<Overlay*>(scene->add(std::move(overlay), z));
}

void Overlay::close() {
    engine::Node* scene = parent();
    std::vector<engine::Node*> suspended = std::move(_suspended);
    _suspended.clear();
    removeFromParent();
    if (!scene) return;
    for (engine::Node* child : std::vector<engine::Node*>(scene->children()))
        if (std::find(suspended.begin(), suspended.end(), child) != suspended.end() && !child->isRunning() && !child->isRemoved())
            child->onEnter();
}

}  // namespace kit
