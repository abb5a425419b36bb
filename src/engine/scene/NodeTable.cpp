#include "engine/scene/NodeTable.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Nodes destroyed a frame: the end of a fade would otherwise destroy the whole old scene,
// hundreds of nodes, in one frame. The rest wait for the next frames. A graveyard that fills
// faster than that goes by an eighth a frame, so it cannot grow without end.
constexpr size_t kReleasesPerFrame = 16;
constexpr size_t kShareReleasedPerFrame = 8;
// Room from the start for two scenes' nodes (the old one and the new one under a fade) and for
// what a frame removes, so that making, removing and destroying nodes in a frame takes no
// allocation for the table itself; beyond this the lists grow once and keep their room.
constexpr size_t kSlots = 2048;
constexpr size_t kBuried = 512;
}  // namespace

NodeTable::NodeTable() : _slots(1) {
    _slots.reserve(kSlots);
    _free.reserve(kSlots);
    _graveyard.reserve(kBuried);
}

NodeTable::~NodeTable() { releaseAll(); }

uint32_t NodeTable::enroll(Node* node) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = uint32_t(_slots.size());
        _slots.emplace_back();
    }
    _slots[slot].node = node;
    return slot;
}

void NodeTable::leave(uint32_t slot) {
    if (slot == 0 || slot >= _slots.size()) return;
    _slots[slot].node = nullptr;
    ++_slots[slot].generation;
    _free.push_back(slot);
}

Node* NodeTable::find(NodeHandle h) const {
    if (h.slot == 0 || h.slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[h.slot];
    if (s.generation != h.generation || !s.node || s.node->isRemoved()) return nullptr;
    return s.node;
}

void NodeTable::bury(std::unique_ptr<Node> node) { _graveyard.push_back(std::move(node)); }

// Destroys up to `budget` nodes of the graveyard (all of them when `budget` is 0).
void NodeTable::release(size_t budget) {
    // A node in the graveyard is off the tree and stopped (removed, or a scene that has left
    // the stage): nothing sees it any more, so when it goes changes nothing. Each node hands
    // its children to the graveyard before it is destroyed, so a big tree goes a part a frame.
    // Destroying a node may remove more nodes; they join the graveyard. The vector keeps its
    // room, so removing a node in a later frame takes no allocation.
    auto& g = _graveyard;
    for (size_t released = 0; !g.empty() && (budget == 0 || released < budget); ++released) {
        std::unique_ptr<Node> node = std::move(g.back());
        g.pop_back();
        for (auto& child : node->_owned) {
            child->_parent = nullptr;
            g.push_back(std::move(child));
        }
        node->_owned.clear();
        node->_sorted.clear();
        node.reset();
    }
}

void NodeTable::releaseRemoved() { release(std::max(kReleasesPerFrame, _graveyard.size() / kShareReleasedPerFrame)); }

void NodeTable::releaseAll() { release(0); }

}  // namespace engine
