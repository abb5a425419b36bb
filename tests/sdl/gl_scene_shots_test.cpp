// Every scene drawn by the engine's own GL path looks as SDL's GLES2 renderer draws it: both
// sample linearly on the same GPU (llvmpipe), so what differs is rounding, a level or two.
#include <map>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/HeadlessSession.h"
#include "scenes/front/DialogScene.h"
#include "sdl_support.h"

namespace {

struct SceneShot {
    const char* name;
    SceneId id;
    bool dialog;  // the exit question over the scene
    int frames;   // how long the scene runs before its shot
};
// Half a second in: the logo's sparks fly, the menu's snow falls, the dialog is still fading in.
// The loading scene at its first frame: later its bar shows how far the workers have got.
const SceneShot kScenes[] = {
    {"policy", SceneId::Policy, false, 30}, {"logo", SceneId::DevIntro, false, 30},      {"menu", SceneId::Menu, false, 30},
    {"street", SceneId::Select, false, 30}, {"dialog", SceneId::Select, true, 30},       {"loading", SceneId::Loading, false, 1},
    {"room", SceneId::MapPlay0, false, 30}, {"food", SceneId::MapPlay1, false, 30},      {"fruit", SceneId::MapPlay2, false, 30},
    {"toys", SceneId::MapPlay3, false, 30}, {"cosmetics", SceneId::MapPlay4, false, 30},
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Each scene on a fresh stage with a fixed seed, its screenshot read back as RGB.
std::map<std::string, Surface> shotsOf(engine::SdlRenderer& renderer, const test::TempFolder& folder) {
    std::map<std::string, Surface> shots;
    for (const SceneShot& c : kScenes) {
        engine::HeadlessSession session(engine::SessionSetup().withAssets(TOVALUNE_ASSETS).withRenderer(&renderer).withSeed(7));
        engine::Stage& stage = session.stage();
        stage.context().sparks.seed(7);  // the same sparks on both
        stage.context().log.setSink([](const std::string&) {});
        GameApp app{stage, &firstScene};
        engine::HeadlessRunner runner(stage, app);
        stage.runFirstScene(createScene(stage.context(), c.id));
        for (int i = 0; i < c.frames; ++i) {
            runner.oneFrame();
            if (i == 0 && c.dialog) my_Show_Dialog_Exit();
        }
        const std::string file = folder.file(std::string(c.name) + "-" + renderer.driverName() + ".png");
        EXPECT_TRUE(renderer.screenshot(file)) << c.name;
        shots.emplace(c.name, Surface(IMG_Load(file.c_str()), SDL_FreeSurface));
    }
    return shots;
}

struct Difference {
    double meanLevels = 0;   // over every channel of every pixel
    double farFraction = 0;  // of the pixels, those off by more than 16 levels in some channel
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long far = 0, sum = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const test::Rgb p = test::pixel(a, x, y), q = test::pixel(b, x, y);
            const int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            if (std::max({dr, dg, db}) > 16) ++far;
        }
    const double pixels = double(a->w) * a->h;
    d.meanLevels = double(sum) / (pixels * 3);
    d.farFraction = double(far) / pixels;
    return d;
}

TEST(GlSceneShots, EverySceneOnTheEngineGlPathLooksAsOnSdlsGles2Renderer) {
    test::TempFolder folder("gl-shots");
    auto ours = engine::SdlRenderer::createOffscreenGl(test::rendererLog(), 800, 480);
    if (!ours) GTEST_SKIP() << "no offscreen GL context";
    auto mine = shotsOf(*ours, folder);
    ours.reset();
    auto sdl = engine::SdlRenderer::createOffscreenGles2(test::rendererLog(), 800, 480);
    ASSERT_NE(sdl, nullptr);
    auto theirs = shotsOf(*sdl, folder);
    // TOVALUNE_KEEP_SHOTS=DIR keeps both sets of pictures, to look at them side by side.
    if (const char* keep = std::getenv("TOVALUNE_KEEP_SHOTS"))
        std::filesystem::copy(folder.path, keep,
                              std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    for (const SceneShot& c : kScenes) {
        SCOPED_TRACE(c.name);
        SDL_Surface* a = mine.at(c.name).get();
        SDL_Surface* b = theirs.at(c.name).get();
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        const Difference d = compare(a, b);
        std::printf("%s: mean %.4f levels, %.4f%% of pixels off by more than 16\n", c.name, d.meanLevels, d.farFraction * 100);
        EXPECT_LE(d.meanLevels, 0.5);
        EXPECT_LE(d.farFraction, 0.002);
    }
}

}  // namespace
