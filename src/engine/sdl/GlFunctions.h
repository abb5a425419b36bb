/*
 * One macro list of GL signatures is the source for a table of function pointers. The struct
 * expands the list into a null pointer member for each entry, and load() expands it again to fill
 * those members, so declaration and lookup cannot drift apart. Callers go through an instance,
 * gl.BindTexture(...) for glBindTexture. The order matters: a context has to be current, then
 * load() has to return null, and only then may a member be called, since until that point it can
 * still be a null pointer.
 */
#pragma once
// The OpenGL ES 2.0 entry points the drawing path uses, looked up through SDL from the current
// context. They are all in ES 2.0, WebGL 1 and desktop GL 2.1 (framebuffers through the
// extension every desktop driver has), so one table serves every platform.
#include <SDL_opengles2.h>

namespace engine {

// Each entry gives X the return type, the name without its gl prefix and the argument types. The
// types stay in parentheses because their commas would otherwise split them into further macro
// arguments: X(void, BindBuffer, (GLenum, GLuint)) passes three arguments, not four. The name has
// to be spelled as GL spells it, since load() turns it into the string to look up. The address
// found is cast to the signature written here with no check, so a wrong type compiles and goes
// wrong at the call. An entry that a platform lacks makes load() fail there, so add only what all
// of them have.
#define TOVALUNE_GL_FUNCTIONS(X)                                                                         \
    X(void, ActiveTexture, (GLenum))                                                                     \
    X(void, AttachShader, (GLuint, GLuint))                                                              \
    X(void, BindAttribLocation, (GLuint, GLuint, const GLchar*))                                         \
    X(void, BindBuffer, (GLenum, GLuint))                                                                \
    X(void, BindFramebuffer, (GLenum, GLuint))                                                           \
    X(void, BindTexture, (GLenum, GLuint))                                                               \
    X(void, BlendFuncSeparate, (GLenum, GLenum, GLenum, GLenum))                                         \
    X(void, BufferData, (GLenum, GLsizeiptr, const void*, GLenum))                                       \
    X(void, BufferSubData, (GLenum, GLintptr, GLsizeiptr, const void*))                                  \
    X(GLenum, CheckFramebufferStatus, (GLenum))                                                          \
    X(void, Clear, (GLbitfield))                                                                         \
    X(void, ClearColor, (GLfloat, GLfloat, GLfloat, GLfloat))                                            \
    X(void, CompileShader, (GLuint))                                                                     \
    X(void, CopyTexSubImage2D, (GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei))            \
    X(GLuint, CreateProgram, ())                                                                         \
    X(GLuint, CreateShader, (GLenum))                                                                    \
    X(void, DeleteBuffers, (GLsizei, const GLuint*))                                                     \
    X(void, DeleteFramebuffers, (GLsizei, const GLuint*))                                                \
    X(void, DeleteProgram, (GLuint))                                                                     \
    X(void, DeleteShader, (GLuint))                                                                      \
    X(void, DeleteTextures, (GLsizei, const GLuint*))                                                    \
    X(void, Disable, (GLenum))                                                                           \
    X(void, DisableVertexAttribArray, (GLuint))                                                          \
    X(void, DrawArrays, (GLenum, GLint, GLsizei))                                                        \
    X(void, DrawElements, (GLenum, GLsizei, GLenum, const void*))                                        \
    X(void, Enable, (GLenum))                                                                            \
    X(void, EnableVertexAttribArray, (GLuint))                                                           \
    X(void, Finish, ())                                                                                  \
    X(void, FramebufferTexture2D, (GLenum, GLenum, GLenum, GLuint, GLint))                               \
    X(void, GenBuffers, (GLsizei, GLuint*))                                                              \
    X(void, GenFramebuffers, (GLsizei, GLuint*))                                                         \
    X(void, GenTextures, (GLsizei, GLuint*))                                                             \
    X(GLenum, GetError, ())                                                                              \
    X(void, GetIntegerv, (GLenum, GLint*))                                                               \
    X(void, GetProgramInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                                     \
    X(void, GetProgramiv, (GLuint, GLenum, GLint*))                                                      \
    X(void, GetShaderInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                                      \
    X(void, GetShaderiv, (GLuint, GLenum, GLint*))                                                       \
    X(const GLubyte*, GetString, (GLenum))                                                               \
    X(GLint, GetUniformLocation, (GLuint, const GLchar*))                                                \
    X(void, LinkProgram, (GLuint))                                                                       \
    X(void, PixelStorei, (GLenum, GLint))                                                                \
    X(void, ReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))                         \
    X(void, Scissor, (GLint, GLint, GLsizei, GLsizei))                                                   \
    X(void, ShaderSource, (GLuint, GLsizei, const GLchar* const*, const GLint*))                         \
    X(void, TexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*))    \
    X(void, TexParameteri, (GLenum, GLenum, GLint))                                                      \
    X(void, TexSubImage2D, (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)) \
    X(void, Uniform1i, (GLint, GLint))                                                                   \
    X(void, Uniform4f, (GLint, GLfloat, GLfloat, GLfloat, GLfloat))                                      \
    X(void, UseProgram, (GLuint))                                                                        \
    X(void, VertexAttribPointer, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*))               \
    X(void, Viewport, (GLint, GLint, GLsizei, GLsizei))

// load() fills the members in the list's order and returns at the first name it cannot find, so
// after a failure the members before that name are set, and that one and those after it are null.
// A table that failed to load is therefore not to be drawn with. On some platforms an address
// holds only for the context it was looked up in, so a new context needs a new load().
struct GlFunctions {
// Makes one member of an entry: X(GLuint, CreateShader, (GLenum)) becomes a pointer called
// CreateShader that takes a GLenum and returns a GLuint. GL_APIENTRY carries the platform's
// calling convention, which matters on 32-bit Windows, where a mismatch upsets the stack. The
// semicolon belongs to the macro because the list has no separators.
#define TOVALUNE_GL_POINTER(ret, name, args) ret(GL_APIENTRY* name) args = nullptr;
    // The helper macro is undefined right after this expansion so that its name does not reach the
    // files that include this one.
    TOVALUNE_GL_FUNCTIONS(TOVALUNE_GL_POINTER)
#undef TOVALUNE_GL_POINTER
    // Looks every entry point up in the current context; names the first missing one, if any.
    const char* load();
};

}  // namespace engine
