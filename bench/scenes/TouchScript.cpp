#include "TouchScript.h"

#include <cmath>
#include <cstring>

#include "scenes/maps/ShopScene.h"

namespace bench {
namespace {

using G = Gesture;
constexpr double kFrame = 1.0 / 60.0;
// Inside the stroller, the shops' drop area.
constexpr engine::Vec2 kStroller{520, 220};

// The touches start after the benchmark's settling second. A touch that hands the scene over
// (the policy's OK, the menu's play, the street's Go) is left out: that frame builds a scene.
// A back key asks the exit question over the scene and the next one takes it away again.
constexpr TouchStep kPolicy[] = {
    {1.5, G::Tap, {400, 300}},  // on the notice, nothing there
    {3.0, G::Tap, {200, 200}},  // the link line
};
constexpr TouchStep kLogo[] = {
    {1.2, G::Tap, {400, 240}},
};
constexpr TouchStep kMenu[] = {
    {1.5, G::Tap, {40, 444}},  // music off
    {3.0, G::Tap, {40, 444}},  // and on again
    {4.5, G::Tap, {45, 45}},   // more games
    {6.0, G::Tap, {400, 240}},  {7.0, G::Drag, {600, 200}, {200, 200}, 0.3},
    {9.0, G::BackKey},                               // the exit question
    {10.5, G::Tap, {400, 240}}, {12.0, G::BackKey},  // a tap beside its buttons, and away
};
constexpr TouchStep kStreet[] = {
    {2.5, G::Tap, {730, 240}},                    // next building
    {8.0, G::Drag, {600, 300}, {250, 300}, 0.3},  // a swipe to the left: the next again
    {13.0, G::Tap, {70, 240}},                    // back
    {17.0, G::Tap, {400, 420}},                   // a plain tap on the street pages back
    {18.0, G::BackKey},                           // takes away the hidden exit question
    {18.5, G::BackKey},                           // asks it
    {19.5, G::BackKey},                           // and away
};
constexpr TouchStep kDialog[] = {
    {1.5, G::Tap, {400, 240}},  // on the panel
    {3.0, G::Tap, {60, 60}},    // on the shade
};
constexpr TouchStep kLoading[] = {
    {1.2, G::Tap, {400, 240}},
};
// The dressing room: a category, then one of its garments flies onto Mommy.
constexpr TouchStep kRoom[] = {
    {1.5, G::Tap, {400, 45}},
    {2.5, G::Tap, {170, 286}},
    {4.5, G::Tap, {507, 45}},
    {5.5, G::Tap, {124.4f, 278}},
    {7.5, G::Tap, {293, 45}},
    {8.5, G::Tap, {236.4f, 318}},
    {10.5, G::Tap, {256, 141.6f}},
    {12.5, G::Tap, {568, 302}},
    {15.0, G::Tap, {400, 240}},
    {17.0, G::BackKey},
    {18.5, G::BackKey},  // the exit question and away
};
constexpr TouchStep kShop[] = {
    {1.5, G::GiveWish},          // the wished item into the stroller
    {5.0, G::GiveOther},         // a wrong one
    {9.0, G::GiveWish},          // the next wish
    {14.0, G::Tap, {40, 35}},    // more games
    {16.0, G::Tap, {760, 300}},  // a tap where nothing answers
    {17.5, G::BackKey},          // the exit question
    {19.0, G::BackKey},          // and away
};

struct SceneTouches {
    const char* scene;
    std::span<const TouchStep> steps;
};
constexpr SceneTouches kTouches[] = {
    {"policy", kPolicy}, {"logo", kLogo}, {"menu", kMenu},  {"street", kStreet}, {"dialog", kDialog},  {"loading", kLoading},
    {"room", kRoom},     {"food", kShop}, {"fruit", kShop}, {"toys", kShop},     {"cosmetics", kShop},
};

ShopScene* runningShop(engine::Stage& stage) {
    const engine::Scene* s = stage.runningScene();
    if (!s || s->children().empty()) return nullptr;
    return dynamic_cast<ShopScene*>(s->children().front());
}

// A point of an item's shelf picture that no item before it covers: a touch there picks it.
bool pickPoint(const ShopScene& shop, int number, engine::Vec2& out) {
    const engine::Picture* item = shop.shelfItem(number);
    if (!item || !item->isVisible()) return false;
    const engine::Rect box = item->boundingBox();
    for (int gy = 1; gy < 10; ++gy)
        for (int gx = 1; gx < 10; ++gx) {
            engine::Vec2 p{box.x + box.width * float(gx) / 10, box.y + box.height * float(gy) / 10};
            bool covered = false;
            for (int n = 1; n < number && !covered; ++n) {
                const engine::Picture* other = shop.shelfItem(n);
                covered = other && other->isVisible() && other->boundingBox().contains(p);
            }
            if (!covered) {
                out = p;
                return true;
            }
        }
    return false;
}

}  // namespace

std::span<const TouchStep> touchesOf(const char* scene) {
    for (const SceneTouches& t : kTouches)
        if (!std::strcmp(t.scene, scene)) return t.steps;
    return {};
}

void TouchPlayer::queueDrag(engine::Vec2 from, engine::Vec2 to, double seconds, int frame) {
    const int moves = std::max(1, int(std::lround(seconds / kFrame)));
    _events.push_back({frame, 0, from});
    for (int i = 1; i <= moves; ++i) _events.push_back({frame + i, 1, from + (to - from) * (float(i) / float(moves))});
    _events.push_back({frame + moves + 1, 2, to});
}

bool TouchPlayer::start(const TouchStep& s, int frame) {
    switch (s.gesture) {
        case Gesture::Tap:
            _events.push_back({frame, 0, s.from});
            _events.push_back({frame + 1, 2, s.from});
            return true;
        case Gesture::Drag: queueDrag(s.from, s.to, s.seconds, frame); return true;
        case Gesture::BackKey: _events.push_back({frame, 3, {}}); return true;
        case Gesture::GiveWish:
        case Gesture::GiveOther: {
            ShopScene* shop = runningShop(_stage);
            if (!shop) return true;  // not a shop: nothing to give
            if (!shop->isReady() || shop->wish() < 1) return false;
            const int count = shop->table().itemCount;
            engine::Vec2 at{};
            bool found = false;
            if (s.gesture == Gesture::GiveWish) found = pickPoint(*shop, shop->wish(), at);
            for (int n = 1; n <= count && !found; ++n)
                if (n != shop->wish()) found = pickPoint(*shop, n, at);
            if (found) queueDrag(at, kStroller, 0.2, frame);
            return true;
        }
    }
    return true;
}

bool TouchPlayer::beforeFrame(int frame) {
    while (_next < _steps.size() && _steps[_next].at <= double(frame) * kFrame + 1e-9) {
        if (!start(_steps[_next], frame)) break;
        ++_next;
    }
    bool any = false;
    for (const Event& e : _events) {
        if (e.frame != frame) continue;
        any = true;
        if (e.kind == 0) _stage.touchBegan(_touchId, e.at);
        else if (e.kind == 1) _stage.touchMoved(_touchId, e.at);
        else if (e.kind == 2) _stage.touchEnded(_touchId++, e.at);
        else _stage.keyReleased(engine::Key::Back);
    }
    std::erase_if(_events, [&](const Event& e) { return e.frame <= frame; });
    return any;
}

}  // namespace bench
