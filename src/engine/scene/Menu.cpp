#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/input/Listener.h"

namespace engine {

std::unique_ptr<Menu> Menu::create(Context& context) { return std::unique_ptr<Menu>(new Menu(context)); }

Menu::Menu(Context& context) : Node(context) {
    // One finger at a time works the menu: while it holds a button, another finger that lands
    // on a button is still the menu's (the scene under it does not hear it) but presses nothing,
    // and one that lands beside the buttons leaves the held button alone.
    ClaimListener l;
    l.began = [this](const Touch& t) {
        if (!_enabled || !isShown()) return false;
        ImageButton* b = buttonAt(t.location);
        if (owns(_tracked.get())) return b != nullptr;
        _tracked = b;
        if (!b) return false;
        _trackedTouch = t.id;
        b->setSelected(true);
        return true;
    };
    l.moved = [this](const Touch& t) {
        if (ImageButton* b = trackedBy(t)) b->setSelected(buttonAt(t.location) == b);
    };
    l.ended = [this](const Touch& t) {
        ImageButton* b = trackedBy(t);
        if (!b) return;
        _tracked = {};
        b->setSelected(false);
        if (buttonAt(t.location) == b) b->press();
    };
    l.cancelled = [this](const Touch& t) {
        ImageButton* b = trackedBy(t);
        if (!b) return;
        _tracked = {};
        b->setSelected(false);
    };
    listeners().claim.push_back(std::move(l));
}

ImageButton* Menu::trackedBy(const Touch& t) const {
    ImageButton* b = _tracked.get();
    return t.id == _trackedTouch && owns(b) ? b : nullptr;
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
