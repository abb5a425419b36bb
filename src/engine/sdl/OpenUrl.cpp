/*
 * Passes the address to SDL, whose zero for success becomes true here.
 */
#include "engine/sdl/OpenUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool openUrl(Log& log, const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log.warn("could not open %s: %s", url.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
