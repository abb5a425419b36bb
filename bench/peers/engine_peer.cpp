// The engine's side of the peers benchmark: N pictures in a scene, each turning forever and
// walking a forever sequence of moves, drawn in a real window by the engine's own GL path, SDL's
// OpenGL renderer or its software one. Prints the largest N that keeps 60 frames a second.
//
//   bench_peers_engine --renderer gl|opengl|software [--raw] [--start N] [--steps K] [--step-seconds S]
//   bench_peers_engine --renderer gl --paired [--step-seconds S]     (batches on request: run.sh)
//   bench_peers_engine --renderer gl --callgrind N FRAMES            (under valgrind: run.sh)
//
// It needs a display (run it through bench/peers/run.sh, which starts Xvfb).
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "SpriteScene.h"
#include "Workload.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Stage.h"

namespace {

// The folder of the sprite every measurement's stage draws from.
std::string g_spriteFolder;

using GlFinish = void (*)();
using GlGetString = const unsigned char* (*)(unsigned);
constexpr unsigned kGlRenderer = 0x1F01, kGlVersion = 0x1F02;

// One measurement: a new stage and scene of n pictures, the median of its frames. With `raw`
// the scene's first frame of quads is drawn again and again by one SDL_RenderGeometry call and
// nothing moves: what SDL alone costs for the same quads, the floor under the engine's figure.
peers::FrameTime medianMs(engine::SdlRenderer& renderer, GlFinish finish, int n, double seconds, bool raw, bool verbose) {
    using namespace engine;
    Stage stage;
    stage.setRenderer(&renderer);
    peers::startSpriteScene(stage, g_spriteFolder, n);
    if (verbose && !raw) {
        // The engine's own part of a frame: actions stepped and the draw list built, not drawn.
        NullRenderer none;
        stage.setRenderer(&none);
        double cpu = peers::threadCpuMs();
        constexpr int kFrames = 30;
        for (int i = 0; i < kFrames; ++i) stage.frame(peers::kFrameSeconds);
        std::fprintf(stderr, "  %d sprites: the engine's own part %.2f ms a frame\n", n, (peers::threadCpuMs() - cpu) / kFrames);
        stage.setRenderer(&renderer);
    }
    const DrawList& list = stage.drawList();
    std::vector<SDL_Vertex> vertices(list.vertexCount());
    std::memcpy(vertices.data(), list.vertices(), vertices.size() * sizeof(SDL_Vertex));
    std::vector<int> indices(list.indices(), list.indices() + list.indexCount());
    SDL_Renderer* sdl = renderer.sdlRenderer();
    SDL_Texture* texture = raw ? renderer.texture(stage.textures(), list.batches().at(0).texture) : nullptr;
    const peers::FrameTime time = peers::medianFrameMs(
        [&] {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            if (raw) {
                SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
                SDL_RenderClear(sdl);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(sdl, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
                SDL_RenderPresent(sdl);
            } else {
                stage.advanceClock(peers::kFrameSeconds);
                stage.frame(peers::kFrameSeconds);
            }
            // SDL's GL renderer queues the GL work: wait for it, so that it counts in the frame.
            // The engine's GL path draws a frame on its own thread while the next one is made,
            // and a frame waits for the one before it: each frame's time is the time between
            // frames shown. The software renderer has drawn and shown everything by the time it
            // presents.
            if (finish) finish();
        },
        seconds, [&] { renderer.finishFrames(); });
    renderer.finishFrames();
    return time;
}

}  // namespace

int main(int argc, char** argv) {
    peers::Options options;
    std::string driver;
    bool raw = false;
    peers::Mode mode;
    bool parsed = peers::parse(argc, argv, options, [&](char** args, int& i, int count) {
        if (mode.parse(args, i, count)) return true;
        if (!std::strcmp(args[i], "--raw")) return raw = true;
        if (std::strcmp(args[i], "--renderer") || i + 1 >= count) return false;
        driver = args[++i];
        return driver == "gl" || driver == "opengl" || driver == "software";
    });
    if (!parsed || driver.empty() || (raw && driver == "gl")) {
        peers::usage("bench_peers_engine",
                     " --renderer gl|opengl|software [--raw] [--paired | --callgrind N FRAMES] (--raw on SDL's renderers)");
        return 2;
    }
    const peers::SpriteFolder folder;
    if (!folder.ok()) return 1;
    g_spriteFolder = folder.path();

    // "gl" is the engine's own GL path; the others are SDL's renderers.
    if (driver != "gl") {
        setenv("TOVALUNE_RENDERER", "sdl", 1);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    engine::Log log;  // what the renderer says of its making, on standard error
    auto renderer = engine::SdlRenderer::createWindow(log, "peers", peers::kWindowWidth, peers::kWindowHeight);
    if (!renderer || renderer->driverName() != driver) {
        std::fprintf(stderr, "no %s renderer in a window (got \"%s\"): %s\n", driver.c_str(),
                     renderer ? renderer->driverName().c_str() : "none", SDL_GetError());
        return 1;
    }
    // One design point per pixel: the same picture size and no bars, like the SFML side.
    renderer->setDesign({float(peers::kWindowWidth), float(peers::kWindowHeight)});
    renderer->show();
    GlFinish finish = nullptr;
    std::string gl = "none (SDL's own software rasteriser)";
    if (driver == "opengl") {
        finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
        auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
        if (getString)
            gl = std::string(reinterpret_cast<const char*>(getString(kGlRenderer))) + ", OpenGL " +
                 reinterpret_cast<const char*>(getString(kGlVersion));
    } else if (driver == "gl") {
        gl = renderer->glDescription();
    }
    std::string name = raw ? std::string("peers.sdl_raw_") + (driver == "opengl" ? "gl" : "software")
                           : std::string("peers.engine_") + (driver == "gl"       ? "gl"
                                                             : driver == "opengl" ? "sdl_gl"
                                                                                  : "software");
    std::printf("%s: SDL %s video, %s render driver, GL: %s; %s\n", name.c_str(), SDL_GetCurrentVideoDriver(), driver.c_str(),
                gl.c_str(),
                raw              ? "the same quads, still, in one raw SDL_RenderGeometry call"
                : driver == "gl" ? "engine pictures in a scene (the engine's GL path, one draw call per batch)"
                                 : "engine pictures in a scene (one SDL_RenderGeometry per batch)");
    std::fflush(stdout);

    auto measure = [&](int n) { return medianMs(*renderer, finish, n, options.stepSeconds, raw, options.verbose); };
    if (!mode.run(measure)) peers::report(name.c_str(), peers::spritesAt60(options, measure));
    renderer.reset();
    return 0;
}
