#include "engine/input/Listener.h"

#include "engine/scene/Node.h"

namespace engine {

// A node's listeners are defined here rather than in Node.cpp, so that the scene graph needs
// nothing of input: the node only holds them.
ListenerSet& Node::listeners() {
    if (!_listeners) _listeners.reset(new ListenerSet);
    return *_listeners;
}

void ListenerSetDeleter::operator()(ListenerSet* set) const { delete set; }

}  // namespace engine
