#pragma once
// Holds image buttons and routes touches to them: a touch that begins on a visible button is
// taken by the menu (nothing else hears it) and presses the button if it ends on it. The menu
// follows one such touch at a time.
#include <memory>

#include "engine/scene/ImageButton.h"
#include "engine/scene/NodeRef.h"

namespace engine {

struct Touch;

class Menu : public Node {
public:
    static std::unique_ptr<Menu> create(Context& context);
    const char* typeName() const override { return "Menu"; }
    ImageButton* addButton(std::unique_ptr<ImageButton> button, int zOrder = 0) { return add(std::move(button), zOrder); }
    // Lays the buttons out in one row, `gap` points apart, centred on the menu's position.
    void alignHorizontally(float gap);
    void setEnabled(bool e) { _enabled = e; }

private:
    explicit Menu(Context& context);
    ImageButton* buttonAt(Vec2 world) const;
    bool owns(ImageButton* b) const;
    ImageButton* trackedBy(const Touch& t) const;  // the held button, if `t` holds it
    NodeRef<ImageButton> _tracked;                 // the button a touch began on
    int _trackedTouch = 0;                         // and that touch
    bool _enabled = true;
};

}  // namespace engine
