#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/input/Listener.h"

namespace engine {

std::unique_ptr<Menu> Menu::create(Context& context) { return std::unique_ptr<Menu>(new Menu(context)); }

Menu::Menu(Context& context) : Node(context) {
    ClaimListener l;
    l.began = [this](const Touch& t) {
        if (!_enabled || !isShown()) return false;
        ImageButton* b = buttonAt(t.location);
        _tracked = b;
        if (!b) return false;
        b->setSelected(true);
        return true;
    };
    l.moved = [this](const Touch& t) {
        if (ImageButton* b = _tracked.get(); owns(b)) b->setSelected(buttonAt(t.location) == b);
    };
    l.ended = [this](const Touch& t) {
        ImageButton* b = _tracked.get();
        _tracked = {};
        if (!owns(b)) return;
        b->setSelected(false);
        if (buttonAt(t.location) == b) b->press();
    };
    l.cancelled = [this](const Touch&) {
        if (ImageButton* b = _tracked.get(); owns(b)) b->setSelected(false);
        _tracked = {};
    };
    listeners().claim.push_back(std::move(l));
}

bool Menu::owns(ImageButton* b) const {
    if (!b) return false;
    const auto& c = children();
    return std::find(c.begin(), c.end(), static_cast<Node*>(b)) != c.end();
}

ImageButton* Menu::buttonAt(Vec2 world) const {
    const auto& c = children();
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        auto* b = dynamic_cast<ImageButton*>(*it);
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        if (b->worldBoundingBox().contains(world)) return b;
    }
    return nullptr;
}

void Menu::alignHorizontally(float gap) {
    const auto& c = children();
    float total = 0;
    for (Node* n : c) total += n->contentSize().width * n->scaleX();
    total += gap * float(c.empty() ? 0 : c.size() - 1);
    float x = -total / 2;
    for (Node* n : c) {
        float w = n->contentSize().width * n->scaleX();
        n->setPosition({x + w / 2, 0});
        x += w + gap;
    }
}

}  // namespace engine
