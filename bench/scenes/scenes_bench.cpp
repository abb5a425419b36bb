// Every scene of the game on its real assets, headless, for some seconds of game time (20 by
// default) or until it hands over. Per frame it times the engine's update (actions, timers,
// input), the draw-list build and the renderer (SDL's software renderer, the engine's own GL
// path, with every picture drawn whole as gl-whole, or SDL's GLES2 renderer offscreen, or the
// null one; the draw calls of each frame too), and counts the heap allocations of the frame
// (bench/allocations); it prints p50 and p99 per scene.
// Each scene is then played again with a few taps and drags (TouchScript.cpp), and the
// allocations of the frames with a touch and of the frames after them are counted apart. Every
// frame after a scene's first second must allocate nothing, except one that writes the settings
// file or builds the next scene; what the real renderer allocates inside (SDL's own, in drawing
// and in making the textures of preloaded pictures) is told apart and not held to that.
//
//   bench_scenes [--seconds S] [--runs N] [--renderer software|gl|gl-whole|gles2|null] [--only NAME] [--check] [--shots DIR]
//   bench_scenes --session SCRIPT [--renderer software|gl|gles2|null] [--check]
//   bench_scenes --callgrind [--session SCRIPT] ...   (under valgrind --tool=callgrind; see run.sh)
//   bench_scenes --callgrind-frames ...                (the same, each frame of a scene counted apart)
//
// --session plays the whole game from launch with a headless script and compares the worst
// frame with the median, leaving out the frames in which a scene is built, and counts the
// allocations of its frames after each scene's first second as above. --check makes any
// allocating frame counted against the budget an exit code 1: the budget binds (the frames
// named above as exceptions, building a scene or writing the settings file, and what the real
// renderer allocates inside, are not counted against it). --shots writes DIR/NAME-Ts.png of each scene at 1, 5 and 10 seconds
// (the first run's), to compare what two versions of the renderer draw. Under --callgrind only the frames are counted: the
// instructions of each scene are dumped as "scene NAME" (with --callgrind-frames each frame as "scene NAME frame I"), of each
// session frame as "frame N", and the script divides.
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/headless/Script.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Stage.h"
#include "scenes/front/DialogScene.h"
#include "AllocationCounter.h"
#include "TouchScript.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Affine;
using engine::Vec2;

constexpr double kFrame = engine::HeadlessRunner::kFrame;
constexpr double kUpdateBuildBudgetMs = 0.5;
constexpr double kRenderBudgetMs = 8;
constexpr double kShopDrawCallBudget = 8;
// The first second of a scene is its settling time (first draws decode pictures, buffers
// grow); the frames after it are the steady ones.
constexpr int kSettleFrames = 60;

bool g_callgrind = false;
// Under callgrind, each frame of a scene dumped on its own ("scene NAME frame I"), so that the
// script finds the median and the worst frames in instructions.
bool g_callgrindFrames = false;
// With TOVALUNE_ALLOC_BACKTRACE=N the first N counted allocations of each counted frame of a
// scene's touch run, or of a session, print a backtrace to stderr: where a frame allocates.
int g_backtracesPerFrame = 0;
std::string g_shots;
constexpr int kShotFrames[] = {60, 300, 600};

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Passes everything to the real renderer and notes when the stage starts building the draw
// list (its first question for the transform), and when rendering starts and ends.
class TimingRenderer final : public engine::Renderer {
public:
    explicit TimingRenderer(engine::Renderer& inner) : _inner(inner) {}
    Affine designToTarget() const override {
        if (!_listStarted) {
            _listStarted = true;
            _listStart = Clock::now();
        }
        return _inner.designToTarget();
    }
    Vec2 targetToDesign(Vec2 pixel) const override { return _inner.targetToDesign(pixel); }
    void render(const engine::DrawList& list, const engine::TextureCache& textures, float fade) override {
        _renderStart = Clock::now();
        const long allocations = bench::allocationCount();
        _inner.render(list, textures, fade);
        _renderAllocations += bench::allocationCount() - allocations;
        _renderEnd = Clock::now();
        ++_frames;
        if (_afterRender) _afterRender();
    }
    bool screenshot(const std::string& path) override { return _inner.screenshot(path); }
    size_t drawCalls() const override { return _inner.drawCalls(); }
    bool keepsTextures() const override { return _inner.keepsTextures(); }
    void waitForDrawing() const override { _inner.waitForDrawing(); }
    bool hasTexture(const engine::TextureCache& t, engine::TextureId id) const override { return _inner.hasTexture(t, id); }
    std::unique_ptr<engine::DecodedPicture> decode(const engine::TextureCache& textures,
                                                   const engine::TextureInfo& info) const override {
        return _inner.decode(textures, info);
    }
    // A picture the preloader decoded becomes a texture inside the real renderer: its
    // allocations are the renderer's, as in render().
    void adopt(const engine::TextureCache& t, engine::TextureId id, std::unique_ptr<engine::DecodedPicture> p) override {
        const long allocations = bench::allocationCount();
        _inner.adopt(t, id, std::move(p));
        _renderAllocations += bench::allocationCount() - allocations;
    }
    void dropTextures() override { _inner.dropTextures(); }

    void startFrame() {
        _listStarted = false;
        _frameStart = Clock::now();
    }
    void setAfterRender(std::function<void()> fn) { _afterRender = std::move(fn); }
    // The parts of the frame since startFrame(), in milliseconds.
    double updateMs() const { return ms(_frameStart, _listStarted ? _listStart : _renderStart); }
    double buildMs() const { return _listStarted ? ms(_listStart, _renderStart) : 0; }
    double renderMs() const { return ms(_renderStart, _renderEnd); }
    Clock::time_point renderEnd() const { return _renderEnd; }
    long frames() const { return _frames; }
    // The heap allocations counted inside the real renderer (SDL's own among them) so far.
    long renderAllocations() const { return _renderAllocations; }

private:
    engine::Renderer& _inner;
    mutable bool _listStarted = false;
    mutable Clock::time_point _listStart;
    Clock::time_point _frameStart, _renderStart, _renderEnd;
    long _frames = 0;
    long _renderAllocations = 0;
    std::function<void()> _afterRender;
};

// The game on a fresh settings file with a fixed seed, no sound device, no trace.
struct Game {
    explicit Game(engine::Renderer& inner) : timing(inner) {
        stage.context().log.setSink([](const std::string&) {});
        stage.settings().setOnFlushed([this] { ++settingsWrites; });
    }
    TimingRenderer timing;
    engine::HeadlessSession session{engine::SessionSetup().withAssets(TOVALUNE_ASSETS).withRenderer(&timing).withSeed(7)};
    engine::Stage& stage = session.stage();
    GameApp app{stage, &firstScene};
    engine::HeadlessRunner runner{stage, app};
    long settingsWrites = 0;  // times the settings file was written
};

struct SceneCase {
    const char* name;
    SceneId id;
    bool dialog;  // the exit question laid over the scene
    bool shop = false;
};
constexpr SceneCase kScenes[] = {
    {"policy", SceneId::Policy, false},
    {"logo", SceneId::DevIntro, false},
    {"menu", SceneId::Menu, false},
    {"street", SceneId::Select, false},
    {"dialog", SceneId::Select, true},
    {"loading", SceneId::Loading, false},
    {"room", SceneId::MapPlay0, false},
    {"food", SceneId::MapPlay1, false, true},
    {"fruit", SceneId::MapPlay2, false, true},
    {"toys", SceneId::MapPlay3, false, true},
    {"cosmetics", SceneId::MapPlay4, false, true},
};

// The frames that allocated and what they allocated together.
struct Allocating {
    long frames = 0, allocations = 0;
    void add(long n) {
        if (n <= 0) return;
        ++frames;
        allocations += n;
    }
};

struct FrameFigures {
    std::vector<double> update, build, updateBuild, render;
    std::vector<double> drawCalls;  // of the steady frames
    // Of the steady frames on the software renderer: the quads a frame had, and those of them
    // that came from the kept pixels of an earlier frame rather than being drawn.
    std::vector<double> quads, keptQuads;
    int frames = 0;
    double firstFrameMs = 0;
    // The heap allocations of the frames after the settling second, leaving out those that write
    // the settings file. A run with the scene's touches counts the frames with a touch event
    // apart from the others (where what a touch started goes on: a flight ending, a voice, a burst).
    Allocating untouched, touch, afterTouch;
    Allocating rendering;  // inside the real renderer
    long touchFrames = 0;
    long settingsWriteFrames = 0;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

bool g_over = false;

void report(const std::string& name, double value, const char* unit, double budget) {
    bool ok = value <= budget;
    if (!ok) g_over = true;
    std::printf("bench %s %.4g %s budget %g %s\n", name.c_str(), value, unit, budget, ok ? "ok" : "over");
}

void info(const std::string& name, double value, const char* unit) {
    std::printf("bench %s %.4g %s budget - info\n", name.c_str(), value, unit);
}

// One scene from its creation for `seconds` of game time, or until it hands over or fades;
// with `touches`, playing the scene's touches (and timing nothing under callgrind).
// `shots`: the folder for its screenshots, or empty for none.
FrameFigures runScene(const SceneCase& c, engine::Renderer& inner, double seconds, bool touches, const std::string& shots = {}) {
    Game game(inner);
    game.stage.runFirstScene(createScene(game.stage.context(), c.id));
    if (c.dialog) {
        game.timing.startFrame();
        game.runner.oneFrame();
        my_Show_Dialog_Exit();
    }
    const engine::Scene* scene = game.stage.runningScene();
    bench::TouchPlayer player(game.stage, touches ? bench::touchesOf(c.name) : std::span<const bench::TouchStep>{});
    const bool collect = g_callgrind && !touches;
    FrameFigures f;
    const int frames = int(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (game.stage.runningScene() != scene || game.stage.isFading()) break;
        const bool steady = i >= kSettleFrames;
        game.timing.startFrame();
        const long before = bench::allocationCount();
        const long renderBefore = game.timing.renderAllocations();
        const long writesBefore = game.settingsWrites;
        const bool trace = steady && g_backtracesPerFrame > 0;
        if (trace) std::fprintf(stderr, "-- %s frame %d\n", c.name, i);
        bench::traceAllocations(trace ? g_backtracesPerFrame : 0);
        bench::markAllocationFrame();
        bench::countAllocations(steady);
        // The touch events are queued inside the count: queueing them is part of the frame's input.
        const bool input = player.beforeFrame(i);
        if (collect) CALLGRIND_TOGGLE_COLLECT;
        game.runner.oneFrame();
        if (collect) CALLGRIND_TOGGLE_COLLECT;
        if (collect && g_callgrindFrames) {
            // The frame that hands over builds the next scene: dumped under another name.
            const bool handedOver = game.stage.runningScene() != scene;
            const std::string dump = std::string(handedOver ? "handover " : "scene ") + c.name + " frame " + std::to_string(i);
            CALLGRIND_DUMP_STATS_AT(dump.c_str());
        }
        bench::countAllocations(false);
        bench::traceAllocations(0);
        // The renderer's are counted apart: the game's and the engine's frame is the rest.
        const long rendering = game.timing.renderAllocations() - renderBefore;
        const long allocations = bench::allocationCount() - before - rendering;
        // A frame that hands over builds the next scene: not this scene's.
        if (game.stage.runningScene() != scene) break;
        ++f.frames;
        if (!shots.empty() && std::find(std::begin(kShotFrames), std::end(kShotFrames), i) != std::end(kShotFrames))
            inner.screenshot(shots + "/" + c.name + "-" + std::to_string(i / 60) + "s.png");
        if (i == 0) f.firstFrameMs = game.timing.updateMs() + game.timing.buildMs() + game.timing.renderMs();
        f.update.push_back(game.timing.updateMs());
        f.build.push_back(game.timing.buildMs());
        f.updateBuild.push_back(game.timing.updateMs() + game.timing.buildMs());
        f.render.push_back(game.timing.renderMs());
        if (!steady) continue;
        f.drawCalls.push_back(double(game.timing.drawCalls()));
        if (const auto* sdl = dynamic_cast<const engine::SdlRenderer*>(&inner)) {
            f.quads.push_back(double(game.stage.drawList().quadCount()));
            f.keptQuads.push_back(double(sdl->reusedQuads()));
        }
        if (input) ++f.touchFrames;
        f.rendering.add(rendering);
        if (game.settingsWrites != writesBefore) ++f.settingsWriteFrames;  // allowed to allocate
        else if (!touches) f.untouched.add(allocations);
        else if (input) f.touch.add(allocations);
        else f.afterTouch.add(allocations);
    }
    if (collect && !g_callgrindFrames) CALLGRIND_DUMP_STATS_AT((std::string("scene ") + c.name).c_str());
    return f;
}

int runScenes(engine::Renderer& inner, double seconds, int runs, const std::string& only, bool check) {
    long allocatingFrames = 0;
    for (const SceneCase& c : kScenes) {
        if (!only.empty() && only != c.name) continue;
        std::vector<double> update50, update99, build50, build99, sum99, render50, render99, first;
        FrameFigures last;
        for (int r = 0; r < runs; ++r) {
            last = runScene(c, inner, seconds, false, r == 0 ? g_shots : std::string());
            update50.push_back(percentile(last.update, 0.5));
            update99.push_back(percentile(last.update, 0.99));
            build50.push_back(percentile(last.build, 0.5));
            build99.push_back(percentile(last.build, 0.99));
            sum99.push_back(percentile(last.updateBuild, 0.99));
            render50.push_back(percentile(last.render, 0.5));
            render99.push_back(percentile(last.render, 0.99));
            first.push_back(last.firstFrameMs);
        }
        const std::string n = std::string("scenes.") + c.name;
        std::printf("frames %s %d\n", c.name, last.frames);
        info(n + ".frames", last.frames, "frames");
        info(n + ".update_p50", median(update50), "ms");
        info(n + ".update_p99", median(update99), "ms");
        info(n + ".build_p50", median(build50), "ms");
        info(n + ".build_p99", median(build99), "ms");
        report(n + ".update_build_p99", median(sum99), "ms", kUpdateBuildBudgetMs);
        info(n + ".render_p50", median(render50), "ms");
        report(n + ".render_p99", median(render99), "ms", kRenderBudgetMs);
        info(n + ".first_frame", median(first), "ms");
        if (!last.drawCalls.empty()) {
            // A steady frame of a shop is its frame, its shelves and Mommy: a handful of atlas pages.
            const double calls = percentile(last.drawCalls, 0.5);
            if (c.shop) report(n + ".draw_calls", calls, "calls/frame", kShopDrawCallBudget);
            else info(n + ".draw_calls", calls, "calls/frame");
            info(n + ".draw_calls_max", *std::max_element(last.drawCalls.begin(), last.drawCalls.end()), "calls/frame");
        }
        if (!last.keptQuads.empty() && last.keptQuads.back() + last.quads.back() > 0) {
            info(n + ".quads_p50", percentile(last.quads, 0.5), "quads/frame");
            info(n + ".kept_quads_p50", percentile(last.keptQuads, 0.5), "quads/frame");
        }
        // The same scene again with its touches: what the frames in which a touch starts
        // something allocate, and what the frames after them do.
        const FrameFigures t = runScene(c, inner, seconds, true);
        // Every frame after the first second, touched or not, allocates nothing; a frame that
        // writes the settings file may.
        const long frames = last.untouched.frames + t.touch.frames + t.afterTouch.frames;
        allocatingFrames += frames;
        report(n + ".allocating_frames", double(frames), "frames", 0);
        info(n + ".allocations", double(last.untouched.allocations + t.touch.allocations + t.afterTouch.allocations),
             "allocations");
        info(n + ".untouched_allocating_frames", double(last.untouched.frames), "frames");
        info(n + ".touch_frames", double(t.touchFrames), "frames");
        info(n + ".touch_allocating_frames", double(t.touch.frames), "frames");
        info(n + ".after_touch_allocating_frames", double(t.afterTouch.frames), "frames");
        info(n + ".settings_write_frames", double(last.settingsWriteFrames + t.settingsWriteFrames), "frames");
        info(n + ".renderer_allocating_frames", double(last.rendering.frames + t.rendering.frames), "frames");
        std::fflush(stdout);
    }
    if (only.empty()) report("scenes.allocating_frames", double(allocatingFrames), "frames", 0);
    return check && allocatingFrames > 0 ? 1 : 0;
}

// The whole game from launch, played by a headless script. A frame ends where rendering ends;
// a frame in which the running scene changed built that scene.
int runSession(const std::string& file, engine::Renderer& inner, bool check) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 2;
    }
    std::vector<engine::ScriptCommand> commands;
    std::string line, error;
    for (int number = 1; std::getline(in, line); ++number) {
        engine::ScriptCommand c;
        if (!engine::parseScriptLine(line, c, error)) {
            std::fprintf(stderr, "%s line %d: %s\n", file.c_str(), number, error.c_str());
            return 2;
        }
        // What only writes out (screenshots, trees, echoes) is not play: it would be counted in the
        // next frame. The session's own checks are the tests' business.
        if (c.kind == engine::ScriptCommand::Shot || c.kind == engine::ScriptCommand::Tree ||
            c.kind == engine::ScriptCommand::Echo || c.kind == engine::ScriptCommand::Expect ||
            c.kind == engine::ScriptCommand::None)
            continue;
        commands.push_back(c);
    }
    Game game(inner);
    std::vector<double> frameMs;
    std::vector<bool> builds;
    // The bookkeeping keeps its room, so that it allocates nothing between the counted frames.
    frameMs.reserve(1 << 16);
    builds.reserve(1 << 16);
    const engine::Scene* shown = nullptr;
    Clock::time_point last = Clock::now();
    long scenes = 0;
    // Allocations are counted from the frame after a scene's first second, as in the scenes'
    // runs, leaving out the frames that write the settings file; the first few that allocate
    // are named.
    int sceneFrame = 0;
    long counted = 0, writes = 0, rendered = 0;
    Allocating rendering;
    Allocating allocating;
    std::vector<std::string> named;
    named.reserve(16);
    game.timing.setAfterRender([&] {
        bench::countAllocations(false);
        const long inRenderer = game.timing.renderAllocations() - rendered;
        rendered = game.timing.renderAllocations();
        const long allocations = bench::allocationCount() - counted - inRenderer;
        const bool wrote = game.settingsWrites != writes;
        writes = game.settingsWrites;
        const engine::Scene* now = game.stage.runningScene();
        const bool build = now != shown;
        builds.push_back(build);
        if (build) ++scenes, sceneFrame = 0;
        else ++sceneFrame;
        shown = now;
        frameMs.push_back(ms(last, game.timing.renderEnd()));
        last = game.timing.renderEnd();
        if (!build && sceneFrame >= kSettleFrames) rendering.add(inRenderer);
        if (!build && sceneFrame >= kSettleFrames && !wrote && allocations > 0) {
            allocating.add(allocations);
            if (named.size() < named.capacity())
                named.push_back("session-allocating-frame " + std::to_string(frameMs.size()) + " " +
                                (now ? now->layerName() : "-") + " " + std::to_string(allocations));
            if (g_backtracesPerFrame > 0) std::fprintf(stderr, "-- the session's frame %zu\n", frameMs.size());
        }
        if (g_callgrind) CALLGRIND_DUMP_STATS_AT(("frame " + std::to_string(frameMs.size())).c_str());
        bench::traceAllocations(sceneFrame + 1 >= kSettleFrames ? g_backtracesPerFrame : 0);
        bench::markAllocationFrame();
        counted = bench::allocationCount();
        bench::countAllocations(true);
    });
    if (g_callgrind) CALLGRIND_TOGGLE_COLLECT;
    game.app.onLaunch();
    counted = bench::allocationCount();
    bench::countAllocations(true);
    for (const auto& c : commands) {
        if (game.stage.hasEnded()) break;
        last = Clock::now();
        game.runner.execute(c);
    }
    bench::countAllocations(false);
    bench::traceAllocations(0);
    if (g_callgrind) CALLGRIND_TOGGLE_COLLECT;
    // The dumps of the frames in which a scene is built, for the script to leave out.
    std::printf("frames session %zu\n", frameMs.size());
    for (size_t i = 0; i < builds.size(); ++i)
        if (builds[i]) std::printf("build-frame %zu\n", i + 1);
    std::vector<double> steady;
    size_t worstFrame = 0;
    for (size_t i = 0; i < frameMs.size(); ++i) {
        if (builds[i]) continue;
        steady.push_back(frameMs[i]);
        if (!worstFrame || frameMs[i] > frameMs[worstFrame - 1]) worstFrame = i + 1;
    }
    const double med = median(steady), worst = worstFrame ? frameMs[worstFrame - 1] : 0;
    info("scenes.session.frames", double(frameMs.size()), "frames");
    info("scenes.session.scenes", double(scenes), "scenes");
    info("scenes.session.frame_p50", med, "ms");
    info("scenes.session.frame_p99", percentile(steady, 0.99), "ms");
    info("scenes.session.worst_frame", worst, "ms");
    info("scenes.session.worst_frame_number", double(worstFrame), "frame");
    // Wall-clock frames of a shared machine are noisy, and a scene's first draws decode its
    // pictures: the budget is checked in instructions (run.sh), this is told.
    info("scenes.session.worst_over_median_time", med > 0 ? worst / med : 0, "ratio");
    for (const std::string& n : named) std::printf("%s\n", n.c_str());
    report("scenes.session.allocating_frames", double(allocating.frames), "frames", 0);
    info("scenes.session.allocations", double(allocating.allocations), "allocations");
    info("scenes.session.renderer_allocating_frames", double(rendering.frames), "frames");
    return check && (frameMs.empty() || allocating.frames > 0) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    int runs = 1;
    std::string rendererName = "software", only, session;
    bool check = false, rendererNamed = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--renderer") && i + 1 < argc) rendererName = argv[++i], rendererNamed = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else if (!std::strcmp(argv[i], "--session") && i + 1 < argc) session = argv[++i];
        else if (!std::strcmp(argv[i], "--check")) check = true;
        else if (!std::strcmp(argv[i], "--callgrind")) g_callgrind = true;
        else if (!std::strcmp(argv[i], "--callgrind-frames")) g_callgrind = g_callgrindFrames = true;
        else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) g_shots = argv[++i];
        else {
            std::fprintf(
                stderr,
                "usage: bench_scenes [--seconds S] [--runs N] [--renderer software|gl|gl-whole|gles2|null] [--only NAME]\n"
                "                    [--session SCRIPT] [--check] [--callgrind] [--callgrind-frames] [--shots DIR]\n");
            return 2;
        }
    }
    if (const char* traces = std::getenv("TOVALUNE_ALLOC_BACKTRACE")) g_backtracesPerFrame = std::max(0, std::atoi(traces));
    // Under callgrind the null renderer unless one is named: --renderer software counts its drawing too.
    if (g_callgrind && !rendererNamed) rendererName = "null";
    engine::NullRenderer null;
    engine::Log log;  // what the renderer says of its making, on standard error
    std::unique_ptr<engine::SdlRenderer> real;
    engine::Renderer* renderer = &null;
    // gl-whole: the engine's GL path drawing every picture whole, not trimmed, to compare.
    const bool gl = rendererName == "gl" || rendererName == "gl-whole";
    if (rendererName == "software" || gl || rendererName == "gles2") {
        real = rendererName == "software" ? engine::SdlRenderer::createSoftware(log, 800, 480)
               : gl                       ? engine::SdlRenderer::createOffscreenGl(log, 800, 480)
                                          : engine::SdlRenderer::createOffscreenGles2(log, 800, 480);
        if (real && rendererName == "gl-whole") real->setTrimming(false);
        if (!real) {
            std::fprintf(stderr, "no %s renderer\n", rendererName.c_str());
            return 1;
        }
        renderer = real.get();
    } else if (rendererName != "null") {
        std::fprintf(stderr, "unknown renderer %s\n", rendererName.c_str());
        return 2;
    }
    int status = session.empty() ? runScenes(*renderer, seconds, runs, only, check) : runSession(session, *renderer, check);
    return status;
}
