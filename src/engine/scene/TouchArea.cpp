#include "engine/scene/TouchArea.h"

#include "engine/input/Listener.h"

namespace engine {

std::unique_ptr<TouchArea> TouchArea::create(Context& context, Size size, Handler handler) {
    std::unique_ptr<TouchArea> a(new TouchArea(context));
    a->setContentSize(size);
    a->_handler = std::move(handler);
    TouchArea* self = a.get();
    auto report = [self](TouchPhase p) {
        if (self->_handler) self->_handler(self, p);
    };
    ClaimListener l;
    l.began = [self, report](const Touch& t) {
        if (!self->isShown() || !self->worldBoundingBox().contains(t.location)) return false;
        report(TouchPhase::Began);
        return true;
    };
    l.moved = [report](const Touch&) { report(TouchPhase::Moved); };
    l.ended = [self, report](const Touch& t) {
        report(self->worldBoundingBox().contains(t.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
    };
    l.cancelled = [report](const Touch&) { report(TouchPhase::Cancelled); };
    a->listeners().claim.push_back(std::move(l));
    return a;
}

}  // namespace engine
