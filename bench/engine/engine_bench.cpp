// The engine's work per frame with the null renderer: 2,000 pictures, each turning forever and
// running a sequence of moves, under a few levels of parents; and four emitters of 500
// particles. Prints `bench` lines; under callgrind only the measured frames are counted.
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AllocationCounter.h"
#include "FlatReference.h"
#include "engine/action/Action.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"

using namespace engine;

namespace {

// Each group gets count / 5 pictures in whole numbers, so count should be a multiple of 5: main()
// expects exactly 2,000 quads. The index i restarts in every group, which repeats the same local
// positions under another parent.
void buildPictures(Scene& scene, int count) {
    // Five groups, each three parents deep, the pictures spread over the leaves.
    for (int g = 0; g < 5; ++g) {
        Node* level = scene.addChild(std::make_unique<Node>());
        level->setPosition({float(g * 10), 0});
        for (int d = 0; d < 2; ++d) {
            level = level->addChild(std::make_unique<Node>());
            level->setScale(1.0f);
            // The upper of these two nodes stays at 0 degrees and the lower turns by 1, so the
            // pictures inherit a rotation as well as a shift.
            level->setRotation(float(d));
        }
        for (int i = 0; i < count / 5; ++i) {
            auto* p = level->add(scene.make<Picture>("bench/missing.png", Rect{0, 0, 64, 64}));
            float x = float((i * 37) % 800), y = float((i * 53) % 480);
            p->setPosition({x, y});
            p->runAction(forever(rotateBy(0.1f, 50)));
            // Runs alongside the turn. The targets are absolute and the last leg returns to (x,
            // y), so the 2.5 s loop does not drift.
            p->runAction(forever(sequence(moveTo(1.0f, {x + 20, y}), moveTo(1.0f, {x, y + 20}), moveTo(0.5f, {x, y}))));
        }
    }
}

void buildEmitters(Scene& scene) {
    for (int k = 0; k < 4; ++k) {
        EmitterSettings s;
        s.capacity = 500;
        s.gravity = {0, 0};
        s.angle = 90;
        s.angleVariance = 360;
        s.speed = 60;
        s.speedVariance = 60;
        s.radialAccel = -12;
        s.tangentialAccel = 3;
        s.life = 4;
        // With no spread in life, every particle lasts the same 4 s, which keeps the live number
        // steady.
        s.lifeVariance = 0;
        s.startColor = {0.5f, 0.5f, 0.5f, 1};
        s.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
        s.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
        s.startSize = 15;
        s.startSizeVariance = 10;
        // Capacity divided by life: 125 particles a second for 4 s make 500, so births balance
        // deaths once the emitter is full.
        s.emissionRate = 500 / 4.0f;
        s.additive = true;
        s.texture = "bench/missing.png";
        auto* e = scene.add(scene.make<ParticleEmitter>(s));
        e->setPosition({float(100 + k * 200), 240});
    }
}

struct Result {
    double nsPerFrame;
    // The total over all measured frames; main() divides it for display.
    long allocations;
    size_t quads;
};

// Builds a new stage and scene on every call, so the pictures' run leaves no nodes behind for the
// particles' run.
Result measure(bool pictures, int frames) {
    Stage stage;
    NullRenderer renderer;
    stage.setRenderer(&renderer);
    auto scene = Scene::create(stage.context());
    if (pictures) buildPictures(*scene, 2000);
    else buildEmitters(*scene);
    stage.runFirstScene(std::move(scene));
    const double dt = 1.0 / 60;
    // Warm up: emitters fill to their capacity, buffers reach their size.
    for (int i = 0; i < 60 * 5; ++i) stage.frame(dt);
    // The counter runs on through the whole process, so a second measurement must subtract what
    // the first one left.
    const long before = bench::allocationCount();
    // Counting goes on before callgrind starts and off after it stops, so the two switches stay
    // out of the instruction counts.
    bench::countAllocations(true);
    CALLGRIND_START_INSTRUMENTATION;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) stage.frame(dt);
    auto t1 = std::chrono::steady_clock::now();
    CALLGRIND_STOP_INSTRUMENTATION;
    bench::countAllocations(false);
    double ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / frames;
    return {ns, bench::allocationCount() - before, renderer.lastQuads};
}

}  // namespace

// Returns 0 when the checks hold, 1 when one fails and 2 for bad arguments. Allocations fail the
// run only with --check-allocations; a wrong number of quads always does.
int main(int argc, char** argv) {
    int frames = 300;
    bool checkAllocations = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        // An option that lacks its value fails the i + 1 < argc test and falls through to the
        // usage message.
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--check-allocations")) checkAllocations = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_engine [--frames N] [--only pictures|particles|flat] [--check-allocations]\n");
            return 2;
        }
    }
    bool ok = true;
    if (only.empty() || only == "pictures") {
        Result r = measure(true, frames);
        // The divisor must match the count that measure() passes to buildPictures().
        std::printf("bench engine.picture_frame %.1f ns/picture/frame budget - info\n", r.nsPerFrame / 2000);
        // The printed figure is a whole-number division, but the verdict looks at the total: 150
        // allocations in 300 frames print as 0 and still say "over".
        std::printf("bench engine.picture_allocations %ld allocations/frame budget 0 %s\n", r.allocations / frames,
                    r.allocations == 0 ? "ok" : "over");
        ok = ok && (r.allocations == 0 || !checkAllocations) && r.quads == 2000;
    }
    if (only.empty() || only == "particles") {
        Result r = measure(false, frames);
        // Divides by the quads of the last frame, not by the nominal 2,000.
        std::printf("bench engine.particle_frame %.1f ns/particle/frame budget - info\n", r.nsPerFrame / double(r.quads));
        std::printf("bench engine.particle_allocations %ld allocations/frame budget 0 %s\n", r.allocations / frames,
                    r.allocations == 0 ? "ok" : "over");
        std::printf("bench engine.particles_live %zu particles budget - info\n", r.quads);
        // Four full emitters make 2,000; the lower bound allows for some slots being empty in the
        // last frame.
        ok = ok && (r.allocations == 0 || !checkAllocations) && r.quads > 1900;
    }
    // Runs only when asked for by name, unlike the two above, and has no part in the exit code.
    if (only == "flat")
        std::printf("bench engine.flat_checksum %u checksum budget - info\n", bench::runFlatReference(2000, frames));
    return ok ? 0 : 1;
}
