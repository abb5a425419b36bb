/*
 * Keeps two child pictures, a handler and flags for selected and enabled; create() puts the
 * pictures in, and setSelected() picks the one that shows.
 */
#pragma once
// A button of two pictures, normal and selected; pressing happens through its Menu.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Picture.h"

namespace engine {

class ImageButton : public Node {
public:
    using PressHandler = std::function<void(ImageButton*)>;
    static std::unique_ptr<ImageButton> create(Context& context, const std::string& normal, const std::string& selected,
                                               PressHandler onPress);
    static std::unique_ptr<ImageButton> create(Context& context, std::unique_ptr<Picture> normal,
                                               std::unique_ptr<Picture> selected, PressHandler onPress);
    const char* typeName() const override { return "ImageButton"; }
    std::string shownFile() const override { return (_isSelected ? _selected : _normal)->shownFile(); }

    Picture* normalPicture() const { return _normal; }
    Picture* selectedPicture() const { return _selected; }
    void setSelected(bool s);
    bool isSelected() const { return _isSelected; }
    // Only stored here: Menu passes over a disabled button when it looks for the one under a
    // touch, while press() does not check the flag.
    void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }
    void press();

private:
    // Menu::alignHorizontally() counts on the centred anchor when it places a button at x + w / 2.
    explicit ImageButton(Context& context) : Node(context) { setAnchor({0.5f, 0.5f}); }
    // Plain pointers to children this node owns, null until create() adds them.
    Picture* _normal = nullptr;
    Picture* _selected = nullptr;
    PressHandler _onPress;
    bool _isSelected = false;
    bool _enabled = true;
};

}  // namespace engine
