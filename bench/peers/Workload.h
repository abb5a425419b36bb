#pragma once
// What both sides of the peers benchmark draw and how they are measured, kept in one place so
// the engine and SFML get exactly the same job: N textured 32 x 32 sprites with alpha blending
// in a 960 x 640 window, each turning forever and walking a forever loop of three moves.
//
// The sprites-at-60-frames-a-second figure is the largest N whose median frame time (update,
// draw, present, and a wait for the GL work to finish) stays within 16.67 ms, found by doubling
// and then bisection.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

#include <valgrind/callgrind.h>

namespace peers {

constexpr int kWindowWidth = 960, kWindowHeight = 640;
constexpr int kSide = 32;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The turn: kTurnDegrees every kTurnSeconds, forever.
constexpr float kTurnSeconds = 1.0f, kTurnDegrees = 90.0f;
// The walk: right, then up-and-back-left, then back home; offsets in pixels and seconds each.
struct Leg {
    float seconds, dx, dy;
};
constexpr Leg kWalk[] = {{1.0f, 20, 0}, {1.0f, 0, 20}, {0.5f, 0, 0}};

// Where sprite i starts (its walk's home) and its first angle, the same on both sides.
struct Start {
    float x, y, degrees;
};
inline std::vector<Start> starts(int count) {
    std::vector<Start> s(size_t(std::max(count, 0)));
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (Start& p : s) {
        p.x = float(next() % (kWindowWidth - 40)) + 10;
        p.y = float(next() % (kWindowHeight - 40)) + 10;
        p.degrees = float(next() % 360);
    }
    return s;
}

// A round sprite with a soft edge, so blending does real work: RGBA bytes, top row first.
inline std::vector<uint8_t> spritePixels() {
    std::vector<uint8_t> px(size_t(kSide * kSide * 4));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            float dx = float(x) - kSide / 2.0f + 0.5f, dy = float(y) - kSide / 2.0f + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) / (kSide / 2.0f);
            uint8_t* p = &px[size_t((y * kSide + x) * 4)];
            p[0] = uint8_t(x * 8);
            p[1] = 120;
            p[2] = uint8_t(y * 8);
            p[3] = uint8_t(std::clamp(1.0f - d, 0.0f, 1.0f) * 255);
        }
    return px;
}

struct Options {
    int start = 1024;          // the first N tried
    int steps = 40;            // at most this many measured N
    double stepSeconds = 0.5;  // frames measured per N, after the warm-up
    double precision = 0.02;   // bisection stops when the bracket is this narrow (relative)
    int maxSprites = 1 << 21;
    bool verbose = false;
};

inline void usage(const char* program, const char* extra) {
    std::fprintf(stderr, "usage: %s [--start N] [--steps K] [--step-seconds S] [--verbose]%s\n", program, extra);
}

// Reads the options both programs share; `other(argv, i, argc)` takes the program's own
// (moving i past a value it reads) and returns false for one it does not know either.
template <class Other>
bool parse(int argc, char** argv, Options& o, Other&& other) {
    for (int i = 1; i < argc; ++i) {
        auto value = [&] { return i + 1 < argc ? argv[++i] : "0"; };
        if (!std::strcmp(argv[i], "--start")) o.start = std::max(1, std::atoi(value()));
        else if (!std::strcmp(argv[i], "--steps")) o.steps = std::max(1, std::atoi(value()));
        else if (!std::strcmp(argv[i], "--step-seconds")) o.stepSeconds = std::atof(value());
        else if (!std::strcmp(argv[i], "--verbose")) o.verbose = true;
        else if (!other(argv, i, argc)) return false;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

// A frame's time: wall clock, and how much of it the main thread was busy (the rest it waited,
// mostly for llvmpipe's drawing threads).
struct FrameTime {
    double ms = 0, mainThreadMs = 0;
};

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// With --callgrind K, medianFrameMs() times nothing: it runs K frames with callgrind counting
// and returns zeros. Every thread counts (a program drawing on a thread of its own too): the
// counters are zeroed before those frames and dumped after them, once `finish()` says their
// drawing is done.
inline int& countedFrames() {
    static int frames = 0;
    return frames;
}

// The median frame time of `frame()` run over about `seconds` (at least 9 frames), after a few
// frames of warm-up; `finish()` waits for the drawing of the frames run so far.
template <class Frame, class Finish>
FrameTime medianFrameMs(Frame&& frame, double seconds, Finish&& finish) {
    for (int i = 0; i < 5; ++i) frame();
    if (countedFrames() > 0) {
        finish();
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < countedFrames(); ++i) frame();
        finish();
        CALLGRIND_DUMP_STATS_AT("counted frames");
        return {};
    }
    std::vector<double> wall, busy;
    auto begin = Clock::now();
    do {
        auto t = Clock::now();
        double cpu = threadCpuMs();
        frame();
        busy.push_back(threadCpuMs() - cpu);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    } while (wall.size() < 9 || std::chrono::duration<double>(Clock::now() - begin).count() < seconds);
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(wall), median(busy)};
}
template <class Frame>
FrameTime medianFrameMs(Frame&& frame, double seconds) {
    return medianFrameMs(frame, seconds, [] {});
}

// The largest N whose `medianMs(N).ms` keeps within the frame budget: doubling from o.start, then
// bisection; 0 when not even one sprite fits. Stops early after o.steps measurements and returns
// the best N seen to fit by then.
template <class Measure>
int spritesAt60(const Options& o, Measure&& medianMs) {
    int steps = 0;
    auto fits = [&](int n) {
        ++steps;
        FrameTime t = medianMs(n);
        if (o.verbose)
            std::fprintf(stderr, "  %d sprites: median %.2f ms a frame, main thread busy %.2f ms\n", n, t.ms, t.mainThreadMs);
        return t.ms <= kFrameBudgetMs;
    };
    int good = 0, bad = 0, n = o.start;
    while (steps < o.steps) {  // find a bracket
        if (fits(n)) {
            good = n;
            if (bad || n >= o.maxSprites) break;
            n = std::min(n * 2, o.maxSprites);
        } else {
            bad = n;
            if (good || n == 1) break;
            n = std::max(n / 2, 1);
        }
    }
    if (!good || !bad) return good;
    while (steps < o.steps && bad - good > std::max(1, int(good * o.precision))) {
        int mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

// Paired runs (run.sh): a sprite count a line on standard input, each answered by one batch of
// frames of that many sprites on standard output, "batch N WALL_MS MAIN_THREAD_MS" (the medians
// of its frames); 0 or the end of the input stops. The engine's and SFML's programs take turns
// this way, batch by batch, so that both meet the same load on a shared machine.
template <class Measure>
void serveBatches(Measure&& measure) {
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const int n = std::atoi(line);
        if (n <= 0) break;
        const FrameTime t = measure(n);
        std::printf("batch %d %.4f %.4f\n", n, t.ms, t.mainThreadMs);
        std::fflush(stdout);
    }
}

// What main() does besides the sprites-at-60 search: --paired (serveBatches) or --callgrind N
// (one count of --frames frames of N sprites).
struct Mode {
    bool paired = false;
    int callgrindSprites = 0;
    // Takes the mode's own options; false for one it does not know.
    bool parse(char** args, int& i, int count) {
        if (!std::strcmp(args[i], "--paired")) return paired = true;
        if (!std::strcmp(args[i], "--callgrind") && i + 2 < count) {
            callgrindSprites = std::max(1, std::atoi(args[++i]));
            countedFrames() = std::max(1, std::atoi(args[++i]));
            return true;
        }
        return false;
    }
    // Runs the mode; false when there is none and the search is to run.
    template <class Measure>
    bool run(Measure&& measure) const {
        if (paired) {
            serveBatches(measure);
            return true;
        }
        if (callgrindSprites > 0) {
            measure(callgrindSprites);
            std::printf("counted %d sprites %d frames\n", callgrindSprites, countedFrames());
            return true;
        }
        return false;
    }
};

// The result line in the benchmark format.
inline void report(const char* name, int sprites) {
    std::printf("bench %s %d sprites budget - info\n", name, sprites);
    std::fflush(stdout);
}

// A sprite's place on its walk, as an offset from its home, advanced frame by frame the way a
// plain game loop would: the leg it is on and the time spent on it.
struct Walker {
    int leg = 0;
    float t = 0;
    void advance(float dt) {
        t += dt;
        while (t >= kWalk[leg].seconds) {
            t -= kWalk[leg].seconds;
            leg = (leg + 1) % int(std::size(kWalk));
        }
    }
    void offset(float& dx, float& dy) const {
        const Leg& from = kWalk[(leg + int(std::size(kWalk)) - 1) % int(std::size(kWalk))];
        const Leg& to = kWalk[leg];
        float f = t / to.seconds;
        dx = from.dx + (to.dx - from.dx) * f;
        dy = from.dy + (to.dy - from.dy) * f;
    }
};

}  // namespace peers
