// Drawing speed of the SDL renderer: 4,000 textured 64 x 64 quads a frame, on the offscreen
// GLES2 renderer and on the software renderer, once through the engine (pictures in a scene)
// and once as a single SDL_RenderGeometry call of the same quads prepared beforehand. Also the
// time from process start to the first presented frame of a headless run of the game on the
// software renderer, and the GL renderer's own creation time.
//
//   bench_render [--seconds S] [--starts N] [--enforce]   (S: seconds of drawing per figure)
// Prints "bench NAME VALUE UNIT budget LIMIT ok|over" lines; with --enforce a figure over its
// budget makes the exit code 1.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Picture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Stage.h"

namespace {

// The folder of the sprite every measurement's stage draws from.
std::string g_spriteFolder;

using Clock = std::chrono::steady_clock;
constexpr int kQuads = 4000;
constexpr int kSide = 64;
constexpr double kRatioBudget = 0.9;
constexpr double kStartBudgetMs = 200;

bool g_over = false;

void report(const char* name, double value, const char* unit, double budget, bool higherIsBetter) {
    bool ok = higherIsBetter ? value >= budget : value <= budget;
    if (!ok) g_over = true;
    std::printf("bench %s %.3g %s budget %g %s\n", name, value, unit, budget, ok ? "ok" : "over");
}

void info(const char* name, double value, const char* unit) {
    std::printf("bench %s %.4g %s budget - info\n", name, value, unit);
}

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// A round sprite with a soft edge, so blending does real work.
void writeSprite(const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            float dx = float(x) - kSide / 2.0f + 0.5f, dy = float(y) - kSide / 2.0f + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) / (kSide / 2.0f);
            auto a = Uint8(std::clamp(1.0f - d, 0.0f, 1.0f) * 255);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, Uint8(x * 4), 120, Uint8(y * 4), a);
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// Makes the renderer finish its queued work before the clock is read.
void sync(SDL_Renderer* r) {
    Uint32 px;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

struct Rates {
    double engine = 0, raw = 0;
    double sceneMs = 0;  // the engine's own part of a frame: the scene stepped and listed, not drawn
};

Rates measure(engine::SdlRenderer& renderer, double budgetSeconds) {
    engine::Stage stage;
    stage.context().assets.setRoot(g_spriteFolder);
    stage.setRenderer(&renderer);
    auto scene = engine::Scene::create(stage.context());
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kQuads; ++i) {
        auto pic = engine::Picture::create(stage.context(), "sprite.png");
        pic->setPosition(float(next() % 800), float(next() % 480));
        scene->add(std::move(pic));
    }
    stage.runFirstScene(std::move(scene));
    stage.frame(1.0 / 60);  // loads the texture

    // The same quads, prepared once, for the raw call.
    const engine::DrawList& list = stage.drawList();
    std::vector<SDL_Vertex> vertices(list.vertexCount());
    std::memcpy(vertices.data(), list.vertices(), vertices.size() * sizeof(SDL_Vertex));
    std::vector<int> indices(list.indices(), list.indices() + list.indexCount());
    SDL_Renderer* r = renderer.sdlRenderer();
    SDL_Texture* texture = renderer.texture(stage.textures(), list.batches().at(0).texture);

    auto finishGl =
        renderer.driverName() == "opengles2" ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
    auto run = [&](auto&& frame) {
        frame();
        sync(r);
        int frames = 0;
        auto start = Clock::now();
        do {
            frame();
            ++frames;
        } while (frames < 3 || seconds(start) < 0.25);
        sync(r);
        return frames / seconds(start);
    };
    Rates best;
    {
        engine::NullRenderer none;
        stage.setRenderer(&none);
        auto start = Clock::now();
        for (int i = 0; i < 100; ++i) stage.frame(1.0 / 60);
        best.sceneMs = seconds(start) * 1000 / 100;
        stage.setRenderer(&renderer);
    }
    // Many short rounds, alternating, and the best of each: a busy moment of a shared machine
    // then hurts both alike and the figures show what the renderer can do.
    const int rounds = std::max(3, int(budgetSeconds / 0.25));
    for (int round = 0; round < rounds; ++round) {
        best.engine = std::max(best.engine, run([&] {
                                   stage.advanceClock(1.0 / 60);
                                   stage.frame(1.0 / 60);
                               }));
        best.raw = std::max(best.raw, run([&] {
                                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                                SDL_RenderClear(r);
                                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                                SDL_RenderGeometry(r, texture, vertices.data(), int(vertices.size()), indices.data(),
                                                   int(indices.size()));
                                SDL_RenderPresent(r);
                                // Offscreen, the engine's renderer waits for each frame's GL work; so does this.
                                if (finishGl) finishGl();
                            }));
    }
    return best;
}

// Start of a headless run of the game on the software renderer to its first presented frame:
// the trace's echo comes right after that frame.
double startToFirstFrameMs(const std::string& folder) {
    std::string script = folder + "/first-frame.txt";
    std::ofstream(script) << "wait 0.0167\necho first frame\n";
    std::string command = std::string("SDL_RENDER_DRIVER=software exec ") + TOVALUNE_BINARY + " --headless --assets " +
                          TOVALUNE_ASSETS + " --settings " + folder + "/settings.txt --script " + script +
                          " --trace - 2>/dev/null";
    auto start = Clock::now();
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    double ms = -1;
    char line[512];
    while (std::fgets(line, sizeof line, out))
        if (ms < 0 && std::strstr(line, "echo first frame")) ms = seconds(start) * 1000;
    pclose(out);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    double budgetSeconds = 2;
    int starts = 15;
    bool enforce = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) budgetSeconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--starts") && i + 1 < argc) starts = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--enforce")) enforce = true;
        else {
            std::fprintf(stderr, "usage: bench_render [--seconds S] [--starts N] [--enforce]\n");
            return 2;
        }
    }
    std::string folder = (std::filesystem::temp_directory_path() / ("tovalune-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    writeSprite(folder + "/sprite.png");
    g_spriteFolder = folder;
    int failures = 0;

    engine::Log log;  // what the renderers say of their making, on standard error
    auto glStart = Clock::now();
    auto gl = engine::SdlRenderer::createOffscreenGles2(log, 800, 480);
    double glMs = seconds(glStart) * 1000;
    if (gl) {
        info("render.gles2_create", glMs, "ms");
        Rates r = measure(*gl, budgetSeconds);
        info("render.gles2_engine", r.engine, "frames/s");
        info("render.gles2_raw", r.raw, "frames/s");
        info("render.scene_frame_without_drawing", r.sceneMs, "ms");
        report("render.gles2_engine_vs_raw", r.engine / r.raw, "ratio", kRatioBudget, true);
        gl.reset();
    } else {
        std::printf("bench render.gles2 - - budget - unavailable\n");
    }

    auto sw = engine::SdlRenderer::createSoftware(log, 800, 480);
    if (sw) {
        Rates r = measure(*sw, budgetSeconds);
        info("render.software_engine", r.engine, "frames/s");
        info("render.software_raw", r.raw, "frames/s");
        report("render.software_engine_vs_raw", r.engine / r.raw, "ratio", kRatioBudget, true);
        sw.reset();
    } else {
        std::fprintf(stderr, "no software renderer\n");
        ++failures;
    }

    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        double ms = startToFirstFrameMs(folder);
        if (ms < 0) {
            std::fprintf(stderr, "the headless run showed no first frame\n");
            ++failures;
            break;
        }
        times.push_back(ms);
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        report("render.start_to_first_frame_software_median", times[times.size() / 2], "ms", kStartBudgetMs, false);
        info("render.start_to_first_frame_software_max", times.back(), "ms");
    }
    std::filesystem::remove_all(folder);
    if (failures) return 1;
    return enforce && g_over ? 1 : 0;
}
