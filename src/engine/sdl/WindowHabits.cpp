#include "engine/sdl/WindowHabits.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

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

}  // namespace engine
