#pragma once
// What runs a node's actions: the stage's action store (action/ActionTracks.h), found through
// the node's context. A node hands its actions over and asks for them to stop, and needs
// nothing of what an action is.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Action;
struct ActionDeleter {
    void operator()(Action* a) const noexcept;
};
using ActionPtr = std::unique_ptr<Action, ActionDeleter>;

class Node;

class ActionRunner {
public:
    // Starts the action on the node now: it reads the start values it needs.
    virtual void run(Node& node, ActionPtr action) = 0;
    // Stops the node's actions where they are.
    virtual void stopAll(Node& node) = 0;
    virtual std::size_t count(const Node& node) const = 0;
    // The node goes: its actions go with it.
    virtual void forget(Node& node) = 0;

protected:
    ~ActionRunner() = default;
};

// What a runner keeps on each node: whose the node's actions are and where the first of them is.
struct ActionSlot {
    static constexpr uint32_t kNone = ~uint32_t(0);
    ActionRunner* runner = nullptr;
    uint32_t first = kNone;
};

}  // namespace engine
