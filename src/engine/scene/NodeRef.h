#pragma once
// A reference to a node that a callback may keep after the node is gone: get() gives the node
// while it lives and is not removed, and null after, however the memory was used again since.
// ifAlive() wraps a callback on a node so that it does nothing once the node is removed, and
// says so in a debug log line.
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTable.h"

namespace engine {

template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* node)  // NOLINT: a plain pointer turns into a reference where one is kept
        : _nodes(node && node->context() ? node->context()->nodes.get() : nullptr),
          _handle(node ? node->handle() : NodeHandle{}) {}

    T* get() const { return _nodes ? static_cast<T*>(_nodes->find(_handle)) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const NodeRef& o) const { return _nodes == o._nodes && _handle == o._handle; }

private:
    const NodeTable* _nodes = nullptr;
    NodeHandle _handle;
};

// A callback that calls `fn(node, args...)` while `node` is on its tree, and after that only
// logs a debug line naming `what` in the log of the node's stage.
template <class T, class F>
auto ifAlive(T* node, const char* what, F fn) {
    return
        [ref = NodeRef<T>(node), context = node ? node->context() : nullptr, what, fn = std::move(fn)](auto&&... args) mutable {
            if (T* n = ref.get()) {
                fn(n, std::forward<decltype(args)>(args)...);
                return;
            }
            if (context) context->log.debug("%s skipped: its node was removed", what);
        };
}

}  // namespace engine
