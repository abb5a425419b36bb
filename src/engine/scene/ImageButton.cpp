/*
 * Builds a button from two overlapping child pictures and shows one at a time by switching their
 * visibility. Menu calls setSelected() as its touch moves on and off the button, and press() when
 * it ends there.
 */
#include "engine/scene/ImageButton.h"

namespace engine {

std::unique_ptr<ImageButton> ImageButton::create(Context& context, const std::string& normal, const std::string& selected,
                                                 PressHandler onPress) {
    return create(context, Picture::create(context, normal), Picture::create(context, selected), std::move(onPress));
}

std::unique_ptr<ImageButton> ImageButton::create(Context& context, std::unique_ptr<Picture> normal,
                                                 std::unique_ptr<Picture> selected, PressHandler onPress) {
    std::unique_ptr<ImageButton> b(new ImageButton(context));
    // The normal picture alone sets the size, and so the area Menu tests touches against.
    b->setContentSize(normal->contentSize());
    // Must come before the moves below, which empty both pointers.
    for (Picture* p : {normal.get(), selected.get()}) {
        p->setAnchor({0, 0});
        p->setPosition({0, 0});
    }
    b->_normal = b->add(std::move(normal));
    b->_selected = b->add(std::move(selected));
    b->_selected->setVisible(false);
    b->_onPress = std::move(onPress);
    return b;
}

void ImageButton::setSelected(bool s) {
    _isSelected = s;
    _normal->setVisible(!s);
    _selected->setVisible(s);
}

void ImageButton::press() {
    if (_onPress) _onPress(this);
}

}  // namespace engine
