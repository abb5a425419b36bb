#include "engine/sdl/GlFunctions.h"

#include <SDL.h>

#include <string>

namespace engine {

const char* GlFunctions::load() {
    // Desktop GL 2.1 drivers may give framebuffers under the extension's names only.
    auto find = [](const char* name) {
        void* p = SDL_GL_GetProcAddress(name);
        if (!p) p = SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str());
        return p;
    };
#define TOVALUNE_GL_LOAD(ret, name, args)                              \
    name = reinterpret_cast<ret(GL_APIENTRY*) args>(find("gl" #name)); \
    if (!name) return "gl" #name;
    TOVALUNE_GL_FUNCTIONS(TOVALUNE_GL_LOAD)
#undef TOVALUNE_GL_LOAD
    return nullptr;
}

}  // namespace engine
