// A third side of the peers benchmark, to tell apart what the engine's GL path costs: the same
// scene and draw list as bench_peers_engine, drawn by the plainest GL path that can draw it, on
// the main thread. A GL ES 2.0 context from SDL on the window, one vertex buffer refilled every
// frame with the draw list's vertices as they are, the draw list's own 32-bit index array, one
// glDrawElements per batch, each picture a texture of its own, one program with the vertex
// colour, and a wait for the drawing after each swap. No GL thread, no atlas, no trimming.
//
//   bench_peers_direct --paired [--step-seconds S]            (batches on request: run.sh)
//   bench_peers_direct --callgrind N FRAMES                   (under valgrind: run.sh)
//   bench_peers_direct [--start N] [--steps K] [--step-seconds S]   (sprites at 60 frames a second)
//
// It needs a display (run it through bench/peers/run.sh, which starts Xvfb).
#include <SDL.h>

#include <cstddef>
#include <cstdio>
#include <vector>

#include "SpriteScene.h"
#include "Workload.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/GlFunctions.h"
#include "engine/stage/Stage.h"

namespace {

constexpr const char* kVertexShader = R"(#version 100
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aUv;
uniform vec4 uToClip;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";
constexpr const char* kFragmentShader = R"(#version 100
precision highp float;
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";
constexpr GLuint kPosition = 0, kColor = 1, kUv = 2;

// Draws a stage's lists straight into the window's back buffer and shows them.
class DirectRenderer final : public engine::Renderer {
public:
    // On the current context of `window`; ready() says whether it can draw.
    explicit DirectRenderer(SDL_Window* window) : _window(window) {
        if (_gl.load()) return;
        _program = link();
        if (!_program) return;
        _toClip = _gl.GetUniformLocation(_program, "uToClip");
        _gl.Uniform1i(_gl.GetUniformLocation(_program, "uTexture"), 0);
        _gl.GenBuffers(1, &_vertices);
        _gl.GenBuffers(1, &_indices);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _vertices);
        _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        for (GLuint a : {kPosition, kColor, kUv}) _gl.EnableVertexAttribArray(a);
        _gl.Enable(GL_BLEND);
        _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _gl.ActiveTexture(GL_TEXTURE0);
        _texture = spriteTexture();
        _ready = _gl.GetError() == GL_NO_ERROR;
    }
    bool ready() const { return _ready; }
    void finish() { _gl.Finish(); }

    engine::Affine designToTarget() const override {
        // One design point a pixel, design y upwards from the bottom edge.
        return {1, 0, 0, -1, 0, float(peers::kWindowHeight)};
    }
    void render(const engine::DrawList& list, const engine::TextureCache&, float) override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        _gl.Viewport(0, 0, w, h);
        _gl.ClearColor(0, 0, 0, 1);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
        _gl.Uniform4f(_toClip, 2.0f / float(w), -2.0f / float(h), -1, 1);
        _gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertexCount() * sizeof(engine::Vertex)), list.vertices(), GL_STREAM_DRAW);
        _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indexCount() * sizeof(int)), list.indices(), GL_STREAM_DRAW);
        constexpr GLsizei stride = sizeof(engine::Vertex);
        _gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(engine::Vertex, x)));
        _gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(engine::Vertex, r)));
        _gl.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(engine::Vertex, u)));
        // The scene shows the one sprite: every batch is its texture.
        for (const engine::Batch& b : list.batches())
            _gl.DrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT, offset(b.firstIndex * sizeof(int)));
        SDL_GL_SwapWindow(_window);
        _gl.Finish();
    }

private:
    static const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
    GLuint compile(GLenum kind, const char* source) {
        GLuint s = _gl.CreateShader(kind);
        _gl.ShaderSource(s, 1, &source, nullptr);
        _gl.CompileShader(s);
        GLint ok = 0;
        _gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        return ok ? s : 0;
    }
    GLuint link() {
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
        if (!vs || !fs) return 0;
        GLuint p = _gl.CreateProgram();
        _gl.AttachShader(p, vs);
        _gl.AttachShader(p, fs);
        _gl.BindAttribLocation(p, kPosition, "aPosition");
        _gl.BindAttribLocation(p, kColor, "aColor");
        _gl.BindAttribLocation(p, kUv, "aUv");
        _gl.LinkProgram(p);
        GLint ok = 0;
        _gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) return 0;
        _gl.UseProgram(p);
        return p;
    }
    GLuint spriteTexture() {
        const std::vector<uint8_t> px = peers::spritePixels();
        GLuint t = 0;
        _gl.GenTextures(1, &t);
        _gl.BindTexture(GL_TEXTURE_2D, t);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, peers::kSide, peers::kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return t;
    }

    SDL_Window* _window;
    engine::GlFunctions _gl;
    GLuint _program = 0, _vertices = 0, _indices = 0, _texture = 0;
    GLint _toClip = -1;
    bool _ready = false;
};

}  // namespace

int main(int argc, char** argv) {
    peers::Options options;
    peers::Mode mode;
    if (!peers::parse(argc, argv, options, [&](char** args, int& i, int count) { return mode.parse(args, i, count); })) {
        peers::usage("bench_peers_direct", " [--paired | --callgrind N FRAMES]");
        return 2;
    }
    const peers::SpriteFolder folder;
    if (!folder.ok()) return 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no SDL video: %s\n", SDL_GetError());
        return 1;
    }
    // The window the engine's own GL path asks for: GL ES 2.0, RGBA 8-bit, depth 24, stencil 8.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("peers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, peers::kWindowWidth,
                                          peers::kWindowHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no GL ES 2.0 context on a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    {
        DirectRenderer renderer(window);
        if (!renderer.ready()) {
            std::fprintf(stderr, "cannot draw with GL ES 2.0 here\n");
            return 1;
        }
        std::printf(
            "peers.direct_gl: SDL %s video, GL ES 2.0 on the main thread; the engine's draw list, one "
            "glDrawElements per batch\n",
            SDL_GetCurrentVideoDriver());
        std::fflush(stdout);
        auto measure = [&](int n) {
            engine::Stage stage;
            stage.setRenderer(&renderer);
            peers::startSpriteScene(stage, folder.path(), n);
            return peers::medianFrameMs(
                [&] {
                    SDL_Event e;
                    while (SDL_PollEvent(&e)) {
                    }
                    stage.advanceClock(peers::kFrameSeconds);
                    stage.frame(peers::kFrameSeconds);
                },
                options.stepSeconds, [&] { renderer.finish(); });
        };
        if (!mode.run(measure)) peers::report("peers.direct_gl", peers::spritesAt60(options, measure));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
