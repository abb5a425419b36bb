#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Context.h"
#include "engine/core/FastMath.h"

#include "engine/time/Timer.h"

namespace engine {
namespace {
// Frame times are sums of 1/60; a call due at 6 s must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

Node::Node() = default;

Node::Node(Context& context) { attachTo(context); }

void Node::attachTo(Context& context) {
    // A bare context (Context.h) keeps no nodes. What a node with a context holds has one too:
    // it took it when it was added.
    if (_context || !context.nodes) return;
    _context = &context;
    _slot = context.nodes->enroll(this);
    for (auto& c : _owned) c->attachTo(context);
}

Node::~Node() {
    if (_actionSlot.runner) _actionSlot.runner->forget(*this);
    if (_slot) _context->nodes->leave(_slot);
}

NodeHandle Node::handle() const { return _slot ? _context->nodes->handle(_slot) : NodeHandle{}; }

void Node::treeChanged() {
    if (_context) _context->nodes->changed();
}

Node* Node::addChild(std::unique_ptr<Node> child, int zOrder) {
    Node* raw = child.get();
    if (!raw) return nullptr;
    if (_context) raw->attachTo(*_context);
    raw->_parent = this;
    raw->_zOrder = zOrder;
    raw->_arrival = ++_childArrivals;
    treeChanged();
    _owned.push_back(std::move(child));
    // The drawing order's list has room for every child already, so sorting never allocates.
    if (_sorted.capacity() < _owned.size()) _sorted.reserve(_owned.capacity());
    _sortDirty = true;
    if (_running) raw->onEnter();
    return raw;
}

void Node::keepRoomForChildren(size_t more) {
    _owned.reserve(_owned.size() + more);
    _sorted.reserve(_owned.capacity());
}

void Node::sortChildren() const {
    _sorted.clear();
    for (auto& c : _owned) _sorted.push_back(c.get());
    std::sort(_sorted.begin(), _sorted.end(), [](const Node* l, const Node* r) {
        return l->_zOrder != r->_zOrder ? l->_zOrder < r->_zOrder : l->_arrival < r->_arrival;
    });
    _sortDirty = false;
}

void Node::setZOrder(int z) {
    _zOrder = z;
    if (!_parent) return;
    _arrival = ++_parent->_childArrivals;
    _parent->_sortDirty = true;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    _listeners.reset();
    _removed = true;
    for (auto& c : _owned) c->cleanup();
}

void Node::removeChild(Node* child) {
    if (!child || child->_parent != this) return;
    auto it = std::find_if(_owned.begin(), _owned.end(), [&](auto& p) { return p.get() == child; });
    if (it == _owned.end()) return;
    treeChanged();
    if (child->_running) child->onExit();
    child->cleanup();
    child->_parent = nullptr;
    // Without a stage nothing runs that could still be using the node.
    if (_context) _context->nodes->bury(std::move(*it));
    else it->reset();
    _owned.erase(it);
    _sortDirty = true;
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    if (!child || child->_parent != this) return nullptr;
    auto it = std::find_if(_owned.begin(), _owned.end(), [&](auto& p) { return p.get() == child; });
    if (it == _owned.end()) return nullptr;
    treeChanged();
    if (child->_running) child->onExit();
    child->_parent = nullptr;
    std::unique_ptr<Node> taken = std::move(*it);
    _owned.erase(it);
    _sortDirty = true;
    return taken;
}

void Node::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

void Node::removeChildByTag(int tag) {
    if (Node* c = childByTag(tag)) removeChild(c);
}

void Node::removeAllChildren() {
    while (!_owned.empty()) removeChild(_owned.back().get());
}

Node* Node::childByTag(int tag) const {
    for (auto& c : _owned)
        if (c->_tag == tag) return c.get();
    return nullptr;
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_visible) return false;
    return true;
}

void Node::updateToParent() const {
    // translate(position) * rotate(clockwise) * scale * translate(-anchor in points)
    float cs = 1, sn = 0;
    if (_rotation != 0) sinCosDegrees(_rotation, sn, cs);
    const float ax = _anchorPoint.x, ay = _anchorPoint.y;
    Affine m;
    m.a = cs * _scaleX;
    m.b = -sn * _scaleX;
    m.c = sn * _scaleY;
    m.d = cs * _scaleY;
    m.tx = _position.x - (m.a * ax + m.c * ay);
    m.ty = _position.y - (m.b * ax + m.d * ay);
    _toParent = m;
    _transformDirty = false;
}

Affine Node::toWorld() const {
    Affine m = toParent();
    for (const Node* p = _parent; p; p = p->_parent) m = p->toParent() * m;
    return m;
}

Rect Node::boundingBox() const { return toParent().bounds({0, 0, _contentSize.width, _contentSize.height}); }

Rect Node::worldBoundingBox() const { return toWorld().bounds({0, 0, _contentSize.width, _contentSize.height}); }

void Node::runAction(ActionPtr action) {
    if (!action || _removed) return;
    ActionRunner* runner = _actionSlot.runner ? _actionSlot.runner : _context ? _context->actions : nullptr;
    if (runner) runner->run(*this, std::move(action));
}

void Node::stopAllActions() {
    if (_actionSlot.runner) _actionSlot.runner->stopAll(*this);
}

size_t Node::actionCount() const { return _actionSlot.runner ? _actionSlot.runner->count(*this) : 0; }

// A timer scheduled while the node's timers step waits at the end of the list until the next
// frame. The list starts with room for a few, so that a node that schedules again and again
// (a blink, the next turn) does it without growing the list.
void Node::addTimer(std::unique_ptr<Timer> t) {
    // The stage steps only the nodes that have scheduled calls: a first one changes the version.
    if (_timers.empty()) treeChanged();
    if (_timers.capacity() < kFirstTimers) _timers.reserve(kFirstTimers);
    _timers.push_back(std::move(t));
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    addTimer(std::make_unique<Timer>(Timer{std::move(fn), key, interval, 0, true, false, false}));
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    addTimer(std::make_unique<Timer>(Timer{std::move(fn), key, delay, 0, false, false, false}));
}

void Node::scheduleUpdate(std::function<void(float)> fn) {
    addTimer(std::make_unique<Timer>(Timer{std::move(fn), "update", 0, 0, true, true, false}));
}

void Node::unschedule(const std::string& key) {
    for (auto& t : _timers)
        if (t->key == key) t->dead = true;
}

void Node::unscheduleAll() {
    for (auto& t : _timers) t->dead = true;
    if (!_steppingTimers) _timers.clear();
}

void Node::stepTimerList(float dt) {
    _steppingTimers = true;
    // Only the timers there before the step; a callback may schedule more (and grow the list).
    const size_t count = _timers.size();
    for (size_t i = 0; i < count && _running; ++i) {
        Timer& t = *_timers[i];
        if (t.dead) continue;
        if (t.everyFrame) {
            t.fn(dt);
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed + kTimeEpsilon < t.interval) continue;
        auto since = float(t.elapsed);
        t.elapsed = std::max(0.0, t.elapsed - t.interval);
        if (t.elapsed > t.interval) t.elapsed = 0;  // a long frame runs a call once, not a burst
        if (!t.repeat) t.dead = true;
        t.fn(since);
    }
    _steppingTimers = false;
    std::erase_if(_timers, [](const auto& t) { return t->dead; });
}

void Node::onEnter() {
    treeChanged();
    _running = true;
    for (auto& c : _owned) c->onEnter();
}

void Node::onExit() {
    treeChanged();
    _running = false;
    for (auto& c : _owned) c->onExit();
}

void Node::draw(DrawList&, const Affine&, float) const {}

void Node::collectRunning(std::vector<Node*>& out) {
    if (!_running) return;
    out.push_back(this);
    for (auto& c : _owned) {
        // Leaves, most of a scene, are taken here rather than in a call of their own.
        if (!c->_owned.empty()) c->collectRunning(out);
        else if (c->_running) out.push_back(c.get());
    }
}

}  // namespace engine
