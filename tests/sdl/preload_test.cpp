// The software renderer's side of preloading and releasing: pictures decoded on the preloader's
// worker become the textures that are drawn, and a released picture's texture is dropped and
// comes back, the same, when the picture is shown again.
#include "engine/render/Preloader.h"
#include "engine/scene/Picture.h"
#include "sdl_support.h"

namespace {

using engine::Picture;
using engine::TextureCache;

TEST(SdlPreloadTest, PreparedPicturesAreDrawnAndReleasedOnesComeBack) {
    test::RenderFixture f(engine::SdlRenderer::createSoftware(test::rendererLog(), 800, 480));
    ASSERT_TRUE(f.renderer);
    test::writePng(f.assets.file("map/red.png"), 40, 40, [](int, int) { return test::Rgb{255, 0, 0}; });
    test::writePng(f.assets.file("map/blue.png"), 40, 40, [](int, int) { return test::Rgb{0, 0, 255}; });
    TextureCache& cache = f.stage.textures();
    {
        engine::Preloader preloader(f.stage.context(), {"map"}, f.renderer.get());
        for (int i = 0; i < 500 && !preloader.done(); ++i) {
            preloader.step(0.004);
            SDL_Delay(1);
        }
        ASSERT_TRUE(preloader.done());
    }
    const engine::TextureId red = cache.load("map/red.png"), blue = cache.load("map/blue.png");
    EXPECT_TRUE(f.renderer->hasTexture(cache, red));
    EXPECT_TRUE(f.renderer->hasTexture(cache, blue));

    // The next scene shows the prepared red picture; the one after it shows blue only.
    auto withRed = engine::Scene::create(f.stage.context());
    withRed->add(Picture::create(f.stage.context(), "map/red.png"))->setPosition(400, 240);
    f.stage.replaceScene(std::move(withRed), 0);
    f.frame();
    EXPECT_TRUE(f.renderer->hasTexture(cache, blue)) << "kept for the scene after the preloading";
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{255, 0, 0}));
    auto withBlue = engine::Scene::create(f.stage.context());
    withBlue->add(Picture::create(f.stage.context(), "map/blue.png"))->setPosition(400, 240);
    f.stage.replaceScene(std::move(withBlue), 0);
    f.frame();
    EXPECT_TRUE(cache.isReleased(red));
    EXPECT_FALSE(f.renderer->hasTexture(cache, red));
    EXPECT_TRUE(f.renderer->hasTexture(cache, blue));
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{0, 0, 255}));

    f.stage.runningScene()->add(Picture::create(f.stage.context(), "map/red.png"), 1)->setPosition(400, 240);
    f.frame();
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{255, 0, 0}));
}

// Where no thread can start (a browser page) the pictures are decoded within the steps, at
// least one a step however small the budget, and drawn as the worker's would be.
TEST(SdlPreloadTest, DecodedInStepsWithoutAWorker) {
    test::RenderFixture f(engine::SdlRenderer::createSoftware(test::rendererLog(), 800, 480));
    ASSERT_TRUE(f.renderer);
    for (int i = 0; i < 3; ++i)
        test::writePng(f.assets.file("steps/" + std::to_string(i) + ".png"), 20, 20, [](int, int) {
            return test::Rgb{0, 255, 0};
        });
    f.stage.context().decodeInSteps = true;
    {
        engine::Preloader preloader(f.stage.context(), {"steps"}, f.renderer.get());
        for (size_t step = 1; step <= 3; ++step) {
            preloader.step(0);
            EXPECT_EQ(preloader.ready(), step) << "a step without budget still makes one texture";
        }
        EXPECT_TRUE(preloader.done());
    }
    TextureCache& cache = f.stage.textures();
    EXPECT_TRUE(f.renderer->hasTexture(cache, cache.load("steps/2.png")));
    auto scene = engine::Scene::create(f.stage.context());
    scene->add(Picture::create(f.stage.context(), "steps/2.png"))->setPosition(400, 240);
    f.stage.replaceScene(std::move(scene), 0);
    f.frame();
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{0, 255, 0}));
}

}  // namespace
