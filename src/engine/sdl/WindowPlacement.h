#pragma once
// The window's size and full screen, remembered between runs in a small file of their own
// beside the settings file (window.txt), so that the settings store keeps only the game's keys.
//
// File format (text):
//   tovalune-window 1
//   size 1024 614
//   fullscreen 0
// The size is the window's own, also when it was left in full screen.
#include <optional>
#include <string>

namespace engine {

struct WindowPlacement {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// window.txt in the folder of `settingsFile`; empty when the settings live in memory only.
std::string windowPlacementFile(const std::string& settingsFile);
// Nothing when the file is missing or not one of ours (wrong header, sizes out of 1..16384).
std::optional<WindowPlacement> readWindowPlacement(const std::string& file);
// Replaces the file at once (written beside it, then renamed); false when it cannot.
bool writeWindowPlacement(const std::string& file, const WindowPlacement& placement);

}  // namespace engine

struct SDL_Window;

namespace engine {

class WindowFullscreen;

// What to remember of a window: its own size (also while in fullscreen) and whether it is in fullscreen.
WindowPlacement currentPlacement(const WindowFullscreen& window);
// Gives `window` the remembered size, no smaller than its minimum and no larger than the
// display; fullscreen is left to the caller (once the window shows).
void restoreSize(SDL_Window* window, const WindowPlacement& placement);

}  // namespace engine
