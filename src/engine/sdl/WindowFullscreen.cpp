/*
 * Moves a window into and out of full screen by one of two routes, SDL's own or a borderless cover
 * made by hand. toggle() handles leaving first, and only a window in neither state goes in, by the
 * route hasWindowManager() picks. cover() and toggle() store the old geometry before changing
 * anything, and windowedSize() answers from what the active route stored.
 */
#include "engine/sdl/WindowFullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// On X11 a window manager announces itself on the root window; without one, nobody carries out
// SDL's request for full screen, yet SDL takes the window for the screen's size (it draws at that
// size into the small window, and clicks miss). Every other video driver has its own.
bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the caller has filled in the version.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property, or one of another type, still returns Success but with a count of 0, so
    // the count decides.
    bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                    &after, &data) == Success &&
                 count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

bool WindowFullscreen::cover() {
    SDL_Rect bounds;
    // A failed display lookup gives a negative index, which becomes display 0. Failing here leaves
    // the window untouched.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &bounds) != 0) return false;
    _covering = true;
    SDL_GetWindowPosition(_window, &_beforeX, &_beforeY);
    SDL_GetWindowSize(_window, &_beforeWidth, &_beforeHeight);
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, bounds.x, bounds.y);
    SDL_SetWindowSize(_window, bounds.w, bounds.h);
    SDL_RaiseWindow(_window);
    return true;
}

void WindowFullscreen::uncover() {
    _covering = false;
    SDL_SetWindowBordered(_window, SDL_TRUE);
    SDL_SetWindowSize(_window, _beforeWidth, _beforeHeight);
    SDL_SetWindowPosition(_window, _beforeX, _beforeY);
}

bool WindowFullscreen::isOn() const {
    return _window && (_covering || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0);
}

bool WindowFullscreen::toggle(Log& log) {
    if (!_window) return false;
    // Must come before isOn(), which is also true while covering: SDL would be asked to leave a
    // full screen it never entered.
    if (_covering) {
        uncover();
        return true;
    }
    if (isOn()) {
        if (SDL_SetWindowFullscreen(_window, 0) != 0) {
            log.warn("cannot leave fullscreen: %s", SDL_GetError());
            return false;
        }
        return true;
    }
    _sizeKnown = true;
    SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    if (!hasWindowManager(_window)) return cover();
    if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log.warn("cannot switch fullscreen: %s", SDL_GetError());
        return false;
    }
    return true;
}

Size WindowFullscreen::windowedSize() const {
    if (!_window) return {};
    int w = 0, h = 0;
    if (_covering) {
        w = _beforeWidth;
        h = _beforeHeight;
    } else if (isOn() && _sizeKnown) {
        w = _windowedWidth;
        h = _windowedHeight;
    } else {
        // Also reached in a full screen that began before toggle() stored a size; the result is
        // then the current size.
        SDL_GetWindowSize(_window, &w, &h);
    }
    return {float(w), float(h)};
}

}  // namespace engine
