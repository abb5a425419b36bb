#pragma once
// The stage's table of its nodes: a slot per living node, so that a handle to a node can tell
// when the node is gone; the graveyard of removed nodes, which destroys a bounded share of
// them a frame; and the tree's version, which changes whenever a node is added, removed, enters
// or leaves the stage, or gets a scheduled call while it has none, so that a list of running
// nodes made earlier can tell it holds.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Names a node without owning it; it finds nothing once the node is removed or destroyed.
struct NodeHandle {
    uint32_t slot = 0;  // 0: no node
    uint32_t generation = 0;
    bool operator==(const NodeHandle&) const = default;
};

class NodeTable {
public:
    NodeTable();
    ~NodeTable();
    NodeTable(const NodeTable&) = delete;
    NodeTable& operator=(const NodeTable&) = delete;

    // A node is made and destroyed (Node's constructor and destructor).
    uint32_t enroll(Node* node);
    void leave(uint32_t slot);
    NodeHandle handle(uint32_t slot) const { return {slot, _slots[slot].generation}; }
    // The node of `h` while it is alive and not removed; else null.
    Node* find(NodeHandle h) const;

    void changed() { ++_version; }
    uint64_t version() const { return _version; }

    // Kept alive until the end of the frame: releaseRemoved() destroys a bounded share a frame,
    // releaseAll() the rest at once, when the stage goes.
    void bury(std::unique_ptr<Node> node);
    void releaseRemoved();
    void releaseAll();
    size_t buried() const { return _graveyard.size(); }

private:
    struct Slot {
        Node* node = nullptr;
        uint32_t generation = 0;
    };
    void release(size_t budget);

    std::vector<Slot> _slots;  // slot 0 stays empty
    std::vector<uint32_t> _free;
    std::vector<std::unique_ptr<Node>> _graveyard;
    uint64_t _version = 0;
};

}  // namespace engine
