#pragma once
// Delivers touches and keys to the listeners of a running tree, front-most node first.
#include "engine/input/Listener.h"

namespace engine {

class Node;

enum class TouchKind { Began, Moved, Ended, Cancelled };

class InputDispatcher {
public:
    static void touch(Node& root, TouchKind kind, const Touch& touch);
    static void keyReleased(Node& root, Key key);
    // A node with listeners is going away: drop whatever refers to it.
    static void forget(const Node* node);
    // Cancels every touch in progress (scene replaced, app in the background).
    static void reset();
};

}  // namespace engine
