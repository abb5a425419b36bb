#pragma once
// Copies pixels from one texture into others on the GPU: the source is attached to a framebuffer
// of its own for as long as this lives, and the framebuffer drawn into before is bound again when
// it goes. Atlas pages use it to move their pictures and to grow.
#include "engine/sdl/GlFunctions.h"

namespace engine {

class TextureCopy {
public:
    TextureCopy(const GlFunctions& gl, GLuint from);
    ~TextureCopy();
    TextureCopy(const TextureCopy&) = delete;
    TextureCopy& operator=(const TextureCopy&) = delete;
    // False when the driver cannot read from the source (then copy() does nothing).
    bool ready() const { return _ready; }
    // The `w` x `h` pixels at (`x`, `y`) of the source to (`toX`, `toY`) of texture `to`; rows
    // counted as they were given to the texture.
    void copy(GLuint to, int toX, int toY, int x, int y, int w, int h) const;

private:
    const GlFunctions& _gl;
    GLint _before = 0;
    GLuint _framebuffer = 0;
    bool _ready = false;
};

}  // namespace engine
