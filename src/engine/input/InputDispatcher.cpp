#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Room from the start for the listeners of a busy scene and the fingers of a hand, so that the
// first touch of a scene allocates nothing; beyond this the lists grow once.
constexpr size_t kListeningNodes = 256;
constexpr size_t kFingers = 10;

// Marks the dispatcher busy while the outermost delivery runs.
struct Busy {
    bool& dispatching;
    bool nested;
    explicit Busy(bool& d) : dispatching(d), nested(d) { dispatching = true; }
    ~Busy() {
        if (!nested) dispatching = false;
    }
};

bool listens(Node& n) { return n.hasListeners() && !n.listeners().empty(); }
}  // namespace

InputDispatcher::InputDispatcher(const NodeTable& nodes) : _nodes(nodes) {
    _claims.reserve(kFingers);
    _order.reserve(kListeningNodes);
    _reusedOrder.reserve(kListeningNodes);
    _reusedTouches.reserve(1);
}

// Drawing order: children below zero, the node itself, then the other children. Paused
// subtrees are skipped; hidden nodes keep their place.
void InputDispatcher::collect(Node* n) {
    if (!n->isRunning() || n->isRemoved()) return;
    // Leaves, most of a tree, are taken here rather than in a call of their own.
    auto child = [this](Node* c) {
        if (c->hasChildren()) collect(c);
        else if (c->isRunning() && !c->isRemoved() && listens(*c)) _order.push_back(c);
    };
    const auto& kids = n->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) child(kids[i]);
    if (listens(*n)) _order.push_back(n);
    for (; i < kids.size(); ++i) child(kids[i]);
}

void InputDispatcher::frontToBack(Node& root) {
    _order.clear();
    collect(&root);
}

void InputDispatcher::touch(Node& root, TouchKind kind, const Touch& t) {
    auto findClaim = [this](int id) {
        return std::find_if(_claims.begin(), _claims.end(), [&](const Claim& c) { return c.id == id; });
    };
    if (kind != TouchKind::Began) {
        auto it = findClaim(t.id);
        // A claim whose node was removed (its listeners with it) or destroyed is forgotten: the
        // rest of that touch goes to every listener as an unclaimed one.
        Node* claimer = it == _claims.end() ? nullptr : _nodes.find(it->node);
        if (it != _claims.end() && (!claimer || !claimer->hasListeners())) {
            _claims.erase(it);
            it = _claims.end();
        }
        if (it != _claims.end()) {
            Claim c = *it;
            if (kind == TouchKind::Ended || kind == TouchKind::Cancelled) _claims.erase(it);
            if (!claimer->isRunning()) return;
            auto& l = claimer->listeners().claim[c.index];
            auto fn = kind == TouchKind::Moved ? l.moved : kind == TouchKind::Ended ? l.ended : l.cancelled;
            if (fn) fn(t);
            return;
        }
    }
    frontToBack(root);
    std::vector<Node*> nestedOrder;
    std::vector<Touch> nestedTouches;
    const Busy busy(_dispatching);
    auto& order = busy.nested ? nestedOrder : _reusedOrder;
    auto& touches = busy.nested ? nestedTouches : _reusedTouches;
    order.assign(_order.rbegin(), _order.rend());
    touches.assign(1, t);
    InputEvent event;
    for (Node* n : order) {
        if (n->isRemoved() || !n->isRunning() || !n->hasListeners()) continue;
        auto& set = n->listeners();
        if (kind == TouchKind::Began) {
            for (size_t i = 0; i < set.claim.size(); ++i) {
                auto began = set.claim[i].began;  // copied: a handler may add listeners
                if (began && began(t)) {
                    if (auto it = findClaim(t.id); it != _claims.end()) *it = {t.id, n->handle(), i};
                    else _claims.push_back({t.id, n->handle(), i});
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
    std::vector<Node*> nestedOrder;
    const Busy busy(_dispatching);
    auto& order = busy.nested ? nestedOrder : _reusedOrder;
    order.assign(_order.rbegin(), _order.rend());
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

void InputDispatcher::letGoOfClaimsUnder(const Node& node) {
    for (size_t i = 0; i < _claims.size();) {
        const Claim c = _claims[i];
        Node* claimer = _nodes.find(c.node);
        bool under = false;
        for (const Node* n = claimer; n && !under; n = n->parent()) under = n == &node;
        if (!under) {
            ++i;
            continue;
        }
        _claims.erase(_claims.begin() + ptrdiff_t(i));
        if (claimer->hasListeners() && c.index < claimer->listeners().claim.size())
            if (auto cancelled = claimer->listeners().claim[c.index].cancelled) cancelled(Touch{c.id, {}, {}});
    }
}

void InputDispatcher::reset() {
    _claims.clear();
    _order.clear();
}

}  // namespace engine
