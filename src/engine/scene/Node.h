#pragma once
// A node of the scene graph: children ordered by z-order and order of adding, a transform
// (position, anchor point, scale, clockwise rotation), opacity, visibility, running actions,
// scheduled calls and input listeners.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/SmallPool.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/NodeTable.h"

namespace engine {

struct Context;
class DrawList;
struct ListenerSet;
struct Timer;

// Destroys a node's listeners (input/Listener.cpp, where they are defined).
struct ListenerSetDeleter {
    void operator()(ListenerSet* set) const;
};

class Node {
public:
    // A node of a stage's context (Context.h); one made without takes the context of the first
    // node it is added to.
    static std::unique_ptr<Node> create(Context& context) { return std::make_unique<Node>(context); }
    explicit Node(Context& context);
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Nodes come from the small-block pool: a picture made in a frame (a dragged copy, a spark
    // burst) takes the block of one destroyed before, not a heap block.
    static void* operator new(std::size_t n) { return SmallPool::allocate(n); }
    static void operator delete(void* p, std::size_t n) noexcept { SmallPool::release(p, n); }

    // The kind shown in tree dumps; scenes return their class name.
    virtual const char* typeName() const { return "Node"; }
    // The asset a node shows now, for tree dumps; "-" when none.
    virtual std::string shownFile() const { return "-"; }

    // A new node of kind T for this node's stage: T::create(this node's context, args...). What a
    // scene builds it makes so, from the scene's own nodes.
    template <class T, class... Args>
    std::unique_ptr<T> make(Args&&... args) const {
        return T::create(*_context, std::forward<Args>(args)...);
    }

    // Tree. Adding hands the child to this node and gives back a plain pointer to it; a child
    // made without a context takes this node's (attachTo).
    Node* addChild(std::unique_ptr<Node> child, int zOrder = 0);
    template <class T>
    T* add(std::unique_ptr<T> child, int zOrder = 0) {
        T* raw = child.get();
        addChild(std::unique_ptr<Node>(std::move(child)), zOrder);
        return raw;
    }
    // Removal with cleanup: actions, scheduled calls and listeners of the subtree stop at once;
    // the memory goes at the end of the frame (the stage's NodeTable), so a callback may remove
    // its own node.
    void removeFromParent();
    void removeChild(Node* child);
    // Takes a child out of the tree whole, without cleanup: it leaves the stage (its actions,
    // scheduled calls and listeners wait) and is handed back, to be added again later. Null
    // when `child` is not this node's.
    std::unique_ptr<Node> takeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    Node* childByTag(int tag) const;
    // Children in drawing order (z-order, then order of adding).
    const std::vector<Node*>& children() const {
        if (_sortDirty) sortChildren();
        return _sorted;
    }
    bool hasChildren() const { return !_owned.empty(); }
    // Room for `more` children beyond those it has, so that adding them later, in play, takes
    // nothing from the heap.
    void keepRoomForChildren(size_t more);
    Node* parent() const { return _parent; }
    void setZOrder(int z);
    int zOrder() const { return _zOrder; }

    int tag() const { return _tag; }
    void setTag(int t) { _tag = t; }

    // Transform.
    Vec2 position() const { return _position; }
    void setPosition(Vec2 p) {
        _position = p;
        _transformDirty = true;
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 a) {
        _anchor = a;
        _anchorPoint = {a.x * _contentSize.width, a.y * _contentSize.height};
        _transformDirty = true;
    }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    void setScale(float s) {
        _scaleX = _scaleY = s;
        _transformDirty = true;
    }
    void setScaleX(float s) {
        _scaleX = s;
        _transformDirty = true;
    }
    void setScaleY(float s) {
        _scaleY = s;
        _transformDirty = true;
    }
    float rotation() const { return _rotation; }
    void setRotation(float degreesClockwise) {
        _rotation = degreesClockwise;
        _transformDirty = true;
    }
    Size contentSize() const { return _contentSize; }
    void setContentSize(Size s) {
        _contentSize = s;
        _anchorPoint = {_anchor.x * s.width, _anchor.y * s.height};
        _transformDirty = true;
    }

    uint8_t opacity() const { return _opacity; }
    void setOpacity(uint8_t o) { _opacity = o; }
    bool isVisible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    // Visible with every ancestor.
    bool isShown() const;

    // Node space to parent space.
    const Affine& toParent() const {
        if (_transformDirty) updateToParent();
        return _toParent;
    }
    Affine toWorld() const;
    Vec2 toNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    // Content rectangle in parent coordinates, scale and rotation included.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // Actions: the stage's action runner keeps and steps them.
    void runAction(ActionPtr action);
    void stopAllActions();
    size_t actionCount() const;
    ActionSlot& actionSlot() { return _actionSlot; }
    const ActionSlot& actionSlot() const { return _actionSlot; }

    // Scheduled calls; `key` names a call for unscheduling. Intervals in seconds; the first
    // repeat runs one interval after scheduling. The callback gets the time since its last run.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key = {});
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key = {});
    void scheduleUpdate(std::function<void(float)> fn);
    void unschedule(const std::string& key);
    void unscheduleAll();

    // Input listeners (see input/Listener.h); they live and die with the node.
    ListenerSet& listeners();
    bool hasListeners() const { return bool(_listeners); }

    // Stage presence. Leave-stage pauses this subtree's actions, scheduled calls and listeners;
    // enter-stage resumes them where they were.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Removed with cleanup, itself or with an ancestor.
    bool isRemoved() const { return _removed; }

    // The stage's context this node was made in (null when made without a stage), and a handle
    // that finds this node until it is removed (NodeTable.h).
    Context* context() const { return _context; }
    NodeHandle handle() const;
    // Gives a node made without a context, and what it holds that has none, `context`; a node
    // that has one keeps it.
    void attachTo(Context& context);

    // Drawing: append this node's quads (children are visited by the caller).
    virtual void draw(DrawList& list, const Affine& world, float opacity) const;
    // What the stage's visit does in place of the virtual draw(): kDrawVirtual calls draw(),
    // kDrawPicture writes a Picture's quad inline.
    static constexpr uint8_t kDrawVirtual = 0, kDrawPicture = 1;
    uint8_t drawKind() const { return _drawKind; }

    // Called once per frame by the stage for running nodes that have scheduled calls.
    void stepTimers(float dt) {
        if (!_timers.empty()) stepTimerList(dt);
    }
    bool hasTimers() const { return !_timers.empty(); }
    // Depth-first over running nodes (this one first).
    void collectRunning(std::vector<Node*>& out);

protected:
    uint8_t _drawKind = kDrawVirtual;

private:
    // The graveyard takes a removed tree apart, a bounded number of nodes a frame.
    friend class NodeTable;
    void treeChanged();
    void addTimer(std::unique_ptr<Timer> t);
    void stepTimerList(float dt);
    void sortChildren() const;
    void updateToParent() const;
    void cleanup();
    void setParentInternal(Node* p) { _parent = p; }

    Context* _context = nullptr;
    uint32_t _slot = 0;
    Node* _parent = nullptr;
    mutable std::vector<std::unique_ptr<Node>> _owned;
    mutable std::vector<Node*> _sorted;
    mutable bool _sortDirty = false;
    int _zOrder = 0;
    // Among siblings of equal z-order, the one that came (or changed its z-order) later draws later.
    uint64_t _arrival = 0;
    uint64_t _childArrivals = 0;
    int _tag = -1;

    Vec2 _position{};
    Vec2 _anchor{};
    Vec2 _anchorPoint{};  // the anchor in points: anchor times content size
    float _scaleX = 1, _scaleY = 1, _rotation = 0;
    Size _contentSize{};
    mutable Affine _toParent{};
    mutable bool _transformDirty = true;
    uint8_t _opacity = 255;
    bool _visible = true;
    bool _running = false;
    bool _removed = false;

    ActionSlot _actionSlot;
    // From the pool: a node made in a frame that schedules a call (an emitter's update) takes no heap block.
    std::vector<std::unique_ptr<Timer>, PoolAllocator<std::unique_ptr<Timer>>> _timers;
    bool _steppingTimers = false;
    std::unique_ptr<ListenerSet, ListenerSetDeleter> _listeners;
};

}  // namespace engine
