#pragma once
// An invisible rectangle that reports the touches that begin on it.
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchArea : public Node {
public:
    using Handler = std::function<void(TouchArea*, TouchPhase)>;
    // Ended comes only when the touch is released on the area; released elsewhere it is Cancelled.
    static std::unique_ptr<TouchArea> create(Context& context, Size size, Handler handler);
    const char* typeName() const override { return "TouchArea"; }

private:
    explicit TouchArea(Context& context) : Node(context) { setAnchor({0.5f, 0.5f}); }
    Handler _handler;
    int _finger = -1;  // the touch that works the area, or -1
};

}  // namespace engine
