// The game at 1600 x 960: the same scenes with the same node tree as at 800 x 480, drawn from
// the twice-size pictures, so that its screenshots are sharper than the 800 x 480 ones scaled
// up to the same size.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"
#include "sdl_support.h"

namespace {

// What is played at both sizes: a screenshot and a tree of one scene. The menu is drawn on
// GLES2, which smooths every picture it scales as a phone does: the software renderer draws
// mirrored pictures (the menu's whole backdrop) from the nearest texel, blocky enough to pass
// for sharp. The shop, far longer to reach, is drawn on the software renderer, where its
// pictures are upright and smoothed; GLES2 would take minutes of llvmpipe at 1600 x 960.
struct SceneCase {
    const char* name;
    const char* scene;
    const char* script;
    const char* renderer;
};

const SceneCase kScenes[] = {
    {"menu", "MenuScene", "wait 1\ntap 400 48\nwait 6\nshot menu\ntree\nquit\n", "opengles2"},
    // The street to the food market and in.
    {"shop", "MapPlay1",
     "wait 1\ntap 400 48\nwait 6\ntap 568 130\nwait 7\ntap 730 240\nwait 6\ntap 310 174\nwait 6\nshot shop\ntree\nquit\n",
     "software"},
};

struct GameRun {
    std::string trace;
    std::vector<std::string> treeLines;  // the `node` lines, in order
    std::string shots;
};

GameRun play(const test::TempFolder& dir, const SceneCase& c, const std::string& size) {
    const std::string script = dir.file(std::string(c.name) + ".txt");
    std::ofstream(script) << c.script;
    GameRun run;
    run.shots = dir.file("shots-" + size);
    test::Process p({TOVALUNE_BINARY, "--headless", "--seed", "3", "--assets", TOVALUNE_ASSETS, "--settings",
                     dir.file(std::string(c.name) + "-" + size + ".txt"), "--script", script, "--trace", "-", "--shots",
                     run.shots, "--size", size},
                    {std::string("SDL_RENDER_DRIVER=") + c.renderer});
    p.closeInput();
    EXPECT_EQ(p.wait(600), 0) << p.err;
    run.trace = p.out;
    std::istringstream lines(p.out);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" node ") != std::string::npos) run.treeLines.push_back(line);
    return run;
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface load(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    return {s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface};
}

// Brightness of every pixel, row by row.
std::vector<float> luma(SDL_Surface* s) {
    std::vector<float> out;
    out.reserve(size_t(s->w * s->h));
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            test::Rgb c = test::pixel(s, x, y);
            out.push_back(0.299f * float(c.r) + 0.587f * float(c.g) + 0.114f * float(c.b));
        }
    return out;
}

// The picture `w` x `h` scaled up twice each side, smoothly (as a window would show it).
std::vector<float> doubled(const std::vector<float>& v, int w, int h) {
    std::vector<float> out(size_t(4 * w * h));
    auto at = [&](int x, int y) { return v[size_t(std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1))]; };
    for (int y = 0; y < 2 * h; ++y)
        for (int x = 0; x < 2 * w; ++x) {
            // Centre of the target pixel in source pixels.
            const float sx = (float(x) + 0.5f) / 2 - 0.5f, sy = (float(y) + 0.5f) / 2 - 0.5f;
            const int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            const float fx = sx - float(x0), fy = sy - float(y0);
            const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
            const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
            out[size_t(y * 2 * w + x)] = top * (1 - fy) + bottom * fy;
        }
    return out;
}

// The energy of edges: the mean squared step between neighbouring pixels, across and down.
double edgeEnergy(const std::vector<float>& v, int w, int h) {
    double sum = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const double p = v[size_t(y * w + x)];
            const double dx = v[size_t(y * w + x + 1)] - p, dy = v[size_t((y + 1) * w + x)] - p;
            sum += dx * dx + dy * dy;
        }
    return sum / double((w - 1) * (h - 1));
}

TEST(CrispScreensTest, At1600x960TheTreeIsTheSameAndTheMenuAndShopAreSharperThan800x480ScaledUp) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the pictures' sharpness says nothing of memory";
#endif
    test::TempFolder dir("crisp");
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.name);
        const GameRun small = play(dir, c, "800x480"), large = play(dir, c, "1600x960");
        ASSERT_NE(small.trace.find(std::string(" scene ") + c.scene), std::string::npos) << small.trace;
        ASSERT_EQ(small.treeLines.size(), large.treeLines.size());
        ASSERT_GT(small.treeLines.size(), 30u);
        for (size_t i = 0; i < small.treeLines.size(); ++i) EXPECT_EQ(small.treeLines[i], large.treeLines[i]);
        // The set is told once, only where the twice-size one is chosen.
        EXPECT_EQ(small.trace.find("log pictures:"), std::string::npos);
        const size_t told = large.trace.find("log pictures: the twice-size set, at 2.00 pixels per design point");
        ASSERT_NE(told, std::string::npos);
        EXPECT_EQ(large.trace.find("log pictures:", told + 1), std::string::npos);

        Surface a = load(small.shots + "/" + c.name + ".png"), b = load(large.shots + "/" + c.name + ".png");
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, 800);
        ASSERT_EQ(a->h, 480);
        ASSERT_EQ(b->w, 1600);
        ASSERT_EQ(b->h, 960);
        const double scaledUp = edgeEnergy(doubled(luma(a.get()), 800, 480), 1600, 960);
        const double sharp = edgeEnergy(luma(b.get()), 1600, 960);
        // Drawn from the twice-size set, outlines stay about as many pixels wide as at
        // 800 x 480, where scaled up they spread over twice as many.
        EXPECT_GT(sharp, 1.5 * scaledUp) << "1600 x 960: " << sharp << ", 800 x 480 scaled up: " << scaledUp;
        std::printf("%s: edge energy %.1f at 1600 x 960, %.1f scaled up from 800 x 480 (%.2f times)\n", c.name, sharp, scaledUp,
                    sharp / scaledUp);
    }
}

}  // namespace
