/*
 * Holds the source attached to a temporary framebuffer from constructor to destructor, so that
 * several copy() calls can read it in between without setting it up again.
 */
#include "engine/sdl/GlTextureCopy.h"

namespace engine {

TextureCopy::TextureCopy(const GlFunctions& gl, GLuint from) : _gl(gl) {
    _gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &_before);
    _gl.GenFramebuffers(1, &_framebuffer);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    _ready = _gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

TextureCopy::~TextureCopy() {
    _gl.BindFramebuffer(GL_FRAMEBUFFER, GLuint(_before));
    _gl.DeleteFramebuffers(1, &_framebuffer);
}

void TextureCopy::copy(GLuint to, int toX, int toY, int x, int y, int w, int h) const {
    if (!_ready) return;
    // `to` stays bound afterwards, so a caller that needs another texture has to bind it.
    _gl.BindTexture(GL_TEXTURE_2D, to);
    // A framebuffer's row 0 is the texture's first row, so rows keep their order.
    _gl.CopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, x, y, w, h);
}

}  // namespace engine
