#pragma once
// A screen laid over the running scene that suspends what lies under it: the suspended nodes
// get the leave-stage notification without being removed, so their timers, actions and
// listeners wait, and when the overlay closes they get the enter-stage one and go on where they
// stopped. Touches in progress are cancelled first, so whatever a finger held goes back.
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace kit {

class Overlay : public engine::Layer {
public:
    // What an overlay suspends: the scene's newest child (normally the scene's own layer), or
    // every child that runs, other overlays included.
    enum class Covers { NewestChild, EveryChild };

protected:
    // Lays `overlay` over the running scene at `z`, suspending what it covers. Null, and
    // nothing suspended, when no scene runs. An overlay opened before opens again as new.
    static Overlay* open(std::unique_ptr<Overlay> overlay, Covers covers, int z);
    // Takes the overlay away and wakes what it suspended, where that is still in the scene.
    void close();
    // The same, handing the overlay back whole to be opened again (null when it was on no
    // scene), rather than removing it.
    std::unique_ptr<Overlay> closeKeeping();
    // Room for the children it will suspend, so that opening it takes nothing from the heap.
    void keepRoomToSuspend(size_t children) { _suspended.reserve(children); }

private:
    // Takes it away (handing it back with `keep`) and wakes what it suspended.
    std::unique_ptr<Overlay> takeAway(bool keep);
    std::vector<engine::Node*> _suspended;
};

}  // namespace kit
