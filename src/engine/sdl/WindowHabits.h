#pragma once
// What a desktop player expects of a game window: it can be resized but not below a size at
// which the design area is still usable, the mouse cursor stays visible, and F11 or Alt+Enter
// switch between the window and fullscreen.
#include "engine/core/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The smallest window: 3/5 of the design area, so buttons keep most of their size.
Size minimumWindowSize(Size design);
// Minimum size and visible cursor for a game window.
void applyWindowHabits(SDL_Window* window, Size design);
// F11, or Enter with Alt held, pressed (not repeated by holding the key).
bool isFullscreenToggle(const SDL_Event& event);
// Between the window and fullscreen at the desktop's resolution; false when SDL refuses.
bool toggleFullscreen(SDL_Window* window);
bool isFullscreen(SDL_Window* window);

}  // namespace engine
