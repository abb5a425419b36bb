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
    // One finger at a time works the area: another that lands on it while the first is down is
    // still the area's (nothing under it hears it) but reports nothing, so two fingers lifted
    // together end it once.
    ClaimListener l;
    l.began = [self, report](const Touch& t) {
        if (!self->isShown() || !self->worldBoundingBox().contains(t.location)) return false;
        if (self->_finger >= 0) return true;
        self->_finger = t.id;
        report(TouchPhase::Began);
        return true;
    };
    l.moved = [self, report](const Touch& t) {
        if (t.id == self->_finger) report(TouchPhase::Moved);
    };
    l.ended = [self, report](const Touch& t) {
        if (t.id != self->_finger) return;
        self->_finger = -1;
        report(self->worldBoundingBox().contains(t.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
    };
    l.cancelled = [self, report](const Touch& t) {
        if (t.id != self->_finger) return;
        self->_finger = -1;
        report(TouchPhase::Cancelled);
    };
    a->listeners().claim.push_back(std::move(l));
    return a;
}

}  // namespace engine
