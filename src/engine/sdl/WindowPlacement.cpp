/*
 * Turns a window's size and fullscreen state into a short text file and back, and applies a
 * remembered size to a window. Reading is all or nothing: one line that does not parse discards
 * the file, so a caller never gets half a placement. Writing fills a temporary file first and
 * renames it into place once it is complete.
 */
#include "engine/sdl/WindowPlacement.h"

#include "engine/sdl/WindowFullscreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kHeader = "tovalune-window 1";
constexpr int kLargestSide = 16384;

bool sensible(int side) { return side >= 1 && side <= kLargestSide; }

}  // namespace

std::string windowPlacementFile(const std::string& settingsFile) {
    if (settingsFile.empty()) return {};
    auto slash = settingsFile.rfind('/');
    return (slash == std::string::npos ? std::string() : settingsFile.substr(0, slash + 1)) + "window.txt";
}

std::optional<WindowPlacement> readWindowPlacement(const std::string& file) {
    std::ifstream in(file);
    std::string header;
    if (!in || !std::getline(in, header) || header != kHeader) return std::nullopt;
    WindowPlacement p;
    bool sized = false, told = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::string word, more;
        if (!(l >> word)) continue;
        // Reading into `more` has to fail, so a third number on the line rejects the file. A
        // repeated line is accepted and the last one counts.
        if (word == "size" && (l >> p.width >> p.height) && !(l >> more)) sized = true;
        else if (int on = 0; word == "fullscreen" && (l >> on) && (on == 0 || on == 1) && !(l >> more)) {
            p.fullscreen = on == 1;
            told = true;
        } else return std::nullopt;
    }
    if (!sized || !told || !sensible(p.width) || !sensible(p.height)) return std::nullopt;
    return p;
}

bool writeWindowPlacement(const std::string& file, const WindowPlacement& p) {
    if (file.empty()) return false;
    std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << kHeader << "\nsize " << p.width << ' ' << p.height << "\nfullscreen " << (p.fullscreen ? 1 : 0) << '\n';
        out.flush();
        // After the flush, a failed open or a full disk shows in the stream's state while the old
        // file is still untouched.
        if (!out) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), file.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    return false;
}

WindowPlacement currentPlacement(const WindowFullscreen& window) {
    Size size = window.windowedSize();
    return {int(size.width), int(size.height), window.isOn()};
}

void restoreSize(SDL_Window* window, const WindowPlacement& p) {
    if (!window) return;
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    // Starts as the remembered size, so that bounds SDL cannot report limit nothing.
    SDL_Rect usable{0, 0, p.width, p.height};
    SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
    // The minimum is applied last and wins over the display: with a minimum height of 614 and 600
    // usable, the window gets 614.
    int w = std::max(minW, std::min(p.width, usable.w)), h = std::max(minH, std::min(p.height, usable.h));
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace engine
