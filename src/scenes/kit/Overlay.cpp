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
    std::vector<engine::Node*> wake = std::move(_suspended);
    _suspended.clear();
    removeFromParent();
    if (!scene) return;
    // Woken in the scene's drawing order, that of now, and in a list of their own: waking one
    // may add to the scene's children. The suspended list is reordered in place, so that
    // closing takes nothing from the heap.
    size_t inScene = 0;
    for (engine::Node* child : scene->children())
        if (auto it = std::find(wake.begin() + ptrdiff_t(inScene), wake.end(), child); it != wake.end())
            std::iter_swap(wake.begin() + ptrdiff_t(inScene++), it);
    wake.resize(inScene);
    for (engine::Node* child : wake)
        if (!child->isRunning() && !child->isRemoved()) child->onEnter();
}

}  // namespace kit
