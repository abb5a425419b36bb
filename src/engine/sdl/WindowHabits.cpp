#include "engine/sdl/WindowHabits.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Size minimumWindowSize(Size design) {
    return {std::round(design.width * 3 / 5), std::round(design.height * 3 / 5)};
}

void applyWindowHabits(SDL_Window* window, Size design) {
    if (!window) return;
    Size least = minimumWindowSize(design);
    SDL_SetWindowMinimumSize(window, int(least.width), int(least.height));
    SDL_SetWindowResizable(window, SDL_TRUE);
    // The pointer is how a grown-up (or a child with a mouse) plays: it is never hidden.
    SDL_ShowCursor(SDL_ENABLE);
}

bool isFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
}

bool isFullscreen(SDL_Window* window) {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool toggleFullscreen(SDL_Window* window) {
    if (!window) return false;
    Uint32 mode = isFullscreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0) {
        warn("cannot switch fullscreen: %s", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
