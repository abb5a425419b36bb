#include "engine/sdl/GlLetGo.h"

namespace engine {

void letGoOfDeleted(const GlFunctions& gl, GLuint texture, GLuint arrays) {
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // With no arrays every vertex takes the same constant attributes: one point, a triangle of
    // no area.
    for (GLuint a = 0; a < arrays; ++a) gl.DisableVertexAttribArray(a);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    for (GLuint a = 0; a < arrays; ++a) gl.EnableVertexAttribArray(a);
}

}  // namespace engine
