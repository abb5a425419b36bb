#pragma once
// Mesa keeps what the last draw used (its textures and framebuffers) until the next draw sets
// the state anew, so a texture deleted after a frame keeps its memory until then: a scene's
// pictures let go at a fade's middle would still be there while the next scene's are made.
// A draw that covers no pixel, with `texture` bound, sets that state at once.
#include "engine/sdl/GlFunctions.h"

namespace engine {

// Vertex arrays 0 to `arrays` - 1 are enabled before and after; the framebuffer bound is drawn
// into, though no pixel of it changes.
void letGoOfDeleted(const GlFunctions& gl, GLuint texture, GLuint arrays);

}  // namespace engine
