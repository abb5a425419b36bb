#include "engine/sdl/GlContext.h"

#include <SDL.h>

namespace engine {
namespace {

void askFor(int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
}

}  // namespace

void requestGlesContext() { askFor(SDL_GL_CONTEXT_PROFILE_ES, 2, 0); }

GlContext createGlContext(SDL_Window* window) {
    GlContext c;
    askFor(SDL_GL_CONTEXT_PROFILE_ES, 2, 0);
    c.context = SDL_GL_CreateContext(window);
    if (!c.context) {
        askFor(SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1);
        c.context = SDL_GL_CreateContext(window);
        c.desktop = c.context != nullptr;
    }
    // What SDL's own renderers ask for is theirs to set; leave the defaults behind.
    askFor(0, 2, 1);
    if (c.context) SDL_GL_SetSwapInterval(0);  // the frame loop keeps its own time
    return c;
}

void destroyGlContext(GlContext& c) {
    if (c.context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(c.context));
    c = {};
}

}  // namespace engine
