#include "scenes/kit/Overlay.h"

#include <algorithm>

#include "app/GameApp.h"
#include "engine/core/Context.h"
#include "engine/input/InputDispatcher.h"
#include "engine/stage/Stage.h"

namespace kit {

Overlay* Overlay::open(std::unique_ptr<Overlay> overlay, Covers covers, int z) {
    engine::Scene* scene = GameApp::stage() ? GameApp::stage()->runningScene() : nullptr;
    if (!overlay || !scene) return nullptr;
    GameApp::stage()->cancelTouches();
    // Noted first and suspended after, in drawing order: nothing is copied.
    std::vector<engine::Node*>& suspended = overlay->_suspended;
    suspended.clear();
    const std::vector<engine::Node*>& children = scene->children();
    const size_t first = covers == Covers::NewestChild && !children.empty() ? children.size() - 1 : 0;
    for (size_t i = first; i < children.size(); ++i)
        if (children[i]->isRunning()) suspended.push_back(children[i]);
    for (engine::Node* child : suspended) child->onExit();
    return static_cast<Overlay*>(scene->add(std::move(overlay), z));
}

void Overlay::close() { takeAway(false); }

std::unique_ptr<Overlay> Overlay::closeKeeping() { return takeAway(true); }

std::unique_ptr<Overlay> Overlay::takeAway(bool keep) {
    engine::Node* scene = parent();
    // The suspended list keeps its room for the next opening: the nodes are swapped out, not moved.
    std::vector<engine::Node*> wake;
    wake.swap(_suspended);
    std::unique_ptr<Overlay> self;
    if (keep && scene) {
        // A finger on one of its buttons is let go of: the button is as new when it opens again,
        // and the rest of the touch reaches the scene, as when the overlay was removed.
        if (engine::Context* c = context(); c && c->input) c->input->letGoOfClaimsUnder(*this);
        self.reset(static_cast<Overlay*>(scene->takeChild(this).release()));
    } else {
        removeFromParent();
    }
    if (!scene) return self;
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
    wake.clear();
    if (self) wake.swap(self->_suspended);
    return self;
}

}  // namespace kit
