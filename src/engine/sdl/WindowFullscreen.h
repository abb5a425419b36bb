#pragma once
// A window's full screen and what it was before: the game's window switches between its own
// size and the whole display, also where no window manager runs (a bare X server), and
// remembers its own size meanwhile. Each window has its own; its renderer keeps it.
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

class Log;

class WindowFullscreen {
public:
    WindowFullscreen() = default;  // of no window: never full screen
    explicit WindowFullscreen(SDL_Window* window) : _window(window) {}

    // Between the window and full screen at the desktop's resolution; false when SDL refuses
    // (told in `log`) or there is no window. With no window manager the window itself covers
    // the display, without a border.
    bool toggle(Log& log);
    bool isOn() const;
    // The window's own size, also while it is in full screen.
    Size windowedSize() const;

private:
    // Full screen by hand: the window loses its border and covers the display; false when the
    // display's bounds cannot be had.
    bool cover();
    void uncover();

    SDL_Window* _window = nullptr;
    // Covering by hand, and where the window was before.
    bool _covering = false;
    int _beforeX = 0, _beforeY = 0, _beforeWidth = 0, _beforeHeight = 0;
    // The window's size before SDL's own full screen, which a window manager carries out.
    bool _sizeKnown = false;
    int _windowedWidth = 0, _windowedHeight = 0;
};

}  // namespace engine
