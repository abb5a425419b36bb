#pragma once
// Delivers touches and keys to the listeners of a running tree, front-most node first. A
// touch that a listener claimed stays with that node while it lives and is not removed.
#include <utility>
#include <vector>

#include "engine/input/Listener.h"
#include "engine/scene/NodeTable.h"

namespace engine {

class Node;

enum class TouchKind { Began, Moved, Ended, Cancelled };

class InputDispatcher {
public:
    explicit InputDispatcher(const NodeTable& nodes);
    void touch(Node& root, TouchKind kind, const Touch& touch);
    void keyReleased(Node& root, Key key);
    // Forgets every claimed touch (scene replaced).
    void reset();
    // Lets go of the touches claimed by `node` or a node under it (a node taken out of the tree
    // to be shown again later): each claimer hears its touch cancelled, so that it drops what it
    // held, and the rest of the touch goes to every listener as an unclaimed one, as when the
    // claimer is removed.
    void letGoOfClaimsUnder(const Node& node);

private:
    struct Claim {
        int id;
        NodeHandle node;
        size_t index;
    };
    void frontToBack(Node& root);
    void collect(Node* n);

    const NodeTable& _nodes;
    std::vector<Claim> _claims;
    std::vector<Node*> _order;
    // The lists keep their room from one touch or key to the next. Only the stage dispatches,
    // between frames; should a handler ever dispatch a touch or a key itself, that one gets
    // lists of its own.
    std::vector<Node*> _reusedOrder;
    std::vector<Touch> _reusedTouches;
    bool _dispatching = false;
};

}  // namespace engine
