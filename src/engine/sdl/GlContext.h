#pragma once
// The GL context the engine's own drawing path runs on: OpenGL ES 2.0 where the platform gives
// it (phones, the web, Mesa on desktops and headless), else desktop GL 2.1 with the same shaders.
struct SDL_Window;

namespace engine {

struct GlContext {
    void* context = nullptr;  // SDL_GLContext; null when none could be made
    bool desktop = false;     // desktop GL 2.1 rather than ES 2.0
};

// Asks for what the next window made with SDL_WINDOW_OPENGL should support: an ES 2.0 context.
void requestGlesContext();
// A context on `window` (made after requestGlesContext()), current on this thread.
GlContext createGlContext(SDL_Window* window);
void destroyGlContext(GlContext& context);

}  // namespace engine
