#pragma once
// What a desktop player expects of a game window: it can be resized but not below a size at
// which the design area is still usable, the mouse cursor stays visible, F11 or Alt+Enter
// switch between the window and fullscreen (WindowFullscreen.h does the switching), and the
// window carries the game's icon and the class its desktop entry names.
#include <cstddef>

#include "engine/core/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Log;

// The smallest window: 3/5 of the design area, so buttons keep most of their size.
Size minimumWindowSize(Size design);
// Minimum size and visible cursor for a game window.
void applyWindowHabits(SDL_Window* window, Size design);
// F11, or Enter with Alt held, pressed (not repeated by holding the key).
bool isFullscreenToggle(const SDL_Event& event);
// M pressed on its own (not repeated, no Ctrl, Alt or the system key): all sound on or off.
bool isSoundKey(const SDL_Event& event);
// The window class (X11's WM_CLASS, Wayland's app id), before the window is made.
void setWindowClass(const char* name);
// The window's icon from a PNG in memory; false (and a warning in `log`) when it cannot be read.
bool setWindowIcon(Log& log, SDL_Window* window, const unsigned char* png, size_t size);

}  // namespace engine
