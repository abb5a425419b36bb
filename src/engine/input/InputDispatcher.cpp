#include "engine/input/InputDispatcher.h"

#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Claim {
    Node* node;
    size_t index;
};

std::vector<std::pair<int, Claim>> g_claims;
auto findClaim(int id) {
    return std::find_if(g_claims.begin(), g_claims.end(), [&](const auto& c) { return c.first == id; });
}
std::vector<Node*> g_order;

// Drawing order: children below zero, the node itself, then the other children. Paused
// subtrees are skipped; hidden nodes keep their place.
void collect(Node* n) {
    if (!n->isRunning() || n->isRemoved()) return;
    const auto& kids = n->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) collect(kids[i]);
    if (n->hasListeners() && !n->listeners().empty()) g_order.push_back(n);
    for (; i < kids.size(); ++i) collect(kids[i]);
}

void frontToBack(Node& root) {
    g_order.clear();
    collect(&root);
}

}  // namespace

void InputDispatcher::touch(Node& root, TouchKind kind, const Touch& t) {
    if (kind != TouchKind::Began) {
        if (auto it = findClaim(t.id); it != g_claims.end()) {
            Claim c = it->second;
            if (kind == TouchKind::Ended || kind == TouchKind::Cancelled) g_claims.erase(it);
            if (!c.node->isRunning()) return;
            auto& l = c.node->listeners().claim[c.index];
            auto fn = kind == TouchKind::Moved ? l.moved : kind == TouchKind::Ended ? l.ended : l.cancelled;
            if (fn) fn(t);
            return;
        }
    }
    frontToBack(root);
    // The lists keep their room from one touch to the next. Only the stage dispatches, between
    // frames; should a handler ever dispatch a touch itself, that one gets lists of its own.
    static std::vector<Node*> reusedOrder;
    static std::vector<Touch> reusedTouches;
    static bool dispatching = false;
    std::vector<Node*> nestedOrder;
    std::vector<Touch> nestedTouches;
    const bool nested = dispatching;
    auto& order = nested ? nestedOrder : reusedOrder;
    auto& touches = nested ? nestedTouches : reusedTouches;
    struct Busy {
        bool nested;
        ~Busy() {
            if (!nested) dispatching = false;
        }
    } busy{nested};
    dispatching = true;
    order.assign(g_order.rbegin(), g_order.rend());
    touches.assign(1, t);
    InputEvent event;
    for (Node* n : order) {
        if (n->isRemoved() || !n->isRunning() || !n->hasListeners()) continue;
        auto& set = n->listeners();
        if (kind == TouchKind::Began) {
            for (size_t i = 0; i < set.claim.size(); ++i) {
                auto began = set.claim[i].began;  // copied: a handler may add listeners
                if (began && began(t)) {
                    if (auto it = findClaim(t.id); it != g_claims.end()) it->second = {n, i};
                    else g_claims.push_back({t.id, {n, i}});
                    return;
                }
            }
        }
        for (size_t i = 0; i < set.touch.size(); ++i) {
            auto& l = set.touch[i];
            auto fn = kind == TouchKind::Began   ? l.began
                       : kind == TouchKind::Moved ? l.moved
                       : kind == TouchKind::Ended ? l.ended
                                                  : l.cancelled;
            if (fn) fn(touches, event);
            if (event.stopped()) return;
            if (n->isRemoved() || !n->hasListeners()) break;
        }
    }
}

void InputDispatcher::keyReleased(Node& root, Key key) {
    frontToBack(root);
    std::vector<Node*> order(g_order.rbegin(), g_order.rend());
    InputEvent event;
    for (Node* n : order) {
        if (n->isRemoved() || !n->isRunning() || !n->hasListeners()) continue;
        auto& handlers = n->listeners().keyReleased;
        for (size_t i = 0; i < handlers.size(); ++i) {
            auto fn = handlers[i];
            fn(key, event);
            if (event.stopped()) return;
            if (n->isRemoved() || !n->hasListeners()) break;
        }
    }
}

void InputDispatcher::forget(const Node* node) {
    std::erase_if(g_claims, [&](const auto& kv) { return kv.second.node == node; });
    std::erase(g_order, node);
}

void InputDispatcher::reset() {
    g_claims.clear();
    g_order.clear();
}

}  // namespace engine
