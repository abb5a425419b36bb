#include "engine/sdl/WindowHabits.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Full screen by hand, where no window manager would do it: the window loses its border and
// covers the display; `before` is where it was.
struct Covering {
    SDL_Window* window = nullptr;
    SDL_Rect before{};
};
Covering g_covering;

// The window's size before SDL's own full screen, which a window manager carries out.
struct Windowed {
    SDL_Window* window = nullptr;
    int width = 0, height = 0;
};
Windowed g_windowed;

bool covers(SDL_Window* window) { return window && g_covering.window == window; }

// On X11 a window manager announces itself on the root window; without one, nobody carries out
// SDL's request for full screen, yet SDL takes the window for the screen's size (it draws at that
// size into the small window, and clicks miss). Every other video driver has its own.
bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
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

bool coverDisplay(SDL_Window* window) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return false;
    g_covering = {window, {}};
    SDL_GetWindowPosition(window, &g_covering.before.x, &g_covering.before.y);
    SDL_GetWindowSize(window, &g_covering.before.w, &g_covering.before.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_RaiseWindow(window);
    return true;
}

void uncover(SDL_Window* window) {
    SDL_Rect before = g_covering.before;
    g_covering = {};
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, before.w, before.h);
    SDL_SetWindowPosition(window, before.x, before.y);
}

}  // namespace

Size minimumWindowSize(Size design) { return {std::round(design.width * 3 / 5), std::round(design.height * 3 / 5)}; }

void applyWindowHabits(SDL_Window* window, Size design) {
    if (!window) return;
    Size least = minimumWindowSize(design);
    SDL_SetWindowMinimumSize(window, int(least.width), int(least.height));
    SDL_SetWindowResizable(window, SDL_TRUE);
    // The pointer is how a grown-up (or a child with a mouse) plays: it is never hidden.
    SDL_ShowCursor(SDL_ENABLE);
}

void setWindowClass(const char* name) {
    // Read by SDL when it makes the window; a class the user set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", name, 0);
}

bool setWindowIcon(Log& log, SDL_Window* window, const unsigned char* png, size_t size) {
    if (!window || !png || size == 0) return false;
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png, int(size)), 1);
    if (!icon) {
        log.warn("cannot read the window's icon: %s", IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool isFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
}

bool isSoundKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    return event.key.keysym.sym == SDLK_m && !(event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
}

bool isFullscreen(SDL_Window* window) {
    return window && (covers(window) || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
}

bool toggleFullscreen(Log& log, SDL_Window* window) {
    if (!window) return false;
    if (covers(window)) {
        uncover(window);
        return true;
    }
    if (isFullscreen(window)) {
        if (SDL_SetWindowFullscreen(window, 0) != 0) {
            log.warn("cannot leave fullscreen: %s", SDL_GetError());
            return false;
        }
        return true;
    }
    g_windowed = {window, 0, 0};
    SDL_GetWindowSize(window, &g_windowed.width, &g_windowed.height);
    if (!hasWindowManager(window)) return coverDisplay(window);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log.warn("cannot switch fullscreen: %s", SDL_GetError());
        return false;
    }
    return true;
}

Size windowedSize(SDL_Window* window) {
    if (!window) return {};
    int w = 0, h = 0;
    if (covers(window)) {
        w = g_covering.before.w;
        h = g_covering.before.h;
    } else if (isFullscreen(window) && g_windowed.window == window) {
        w = g_windowed.width;
        h = g_windowed.height;
    } else {
        SDL_GetWindowSize(window, &w, &h);
    }
    return {float(w), float(h)};
}

}  // namespace engine
