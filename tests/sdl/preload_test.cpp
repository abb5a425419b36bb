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
    test::RenderFixture f(engine::SdlRenderer::createSoftware(800, 480));
    ASSERT_TRUE(f.renderer);
    test::writePng(f.assets.file("map/red.png"), 40, 40, [](int, int) { return test::Rgb{255, 0, 0}; });
    test::writePng(f.assets.file("map/blue.png"), 40, 40, [](int, int) { return test::Rgb{0, 0, 255}; });
    TextureCache& cache = TextureCache::shared();
    {
        engine::Preloader preloader({"map"}, f.renderer.get());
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
    auto withRed = engine::Scene::create();
    withRed->add(Picture::create("map/red.png"))->setPosition(400, 240);
    f.stage.replaceScene(std::move(withRed), 0);
    f.frame();
    EXPECT_TRUE(f.renderer->hasTexture(cache, blue)) << "kept for the scene after the preloading";
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{255, 0, 0}));
    auto withBlue = engine::Scene::create();
    withBlue->add(Picture::create("map/blue.png"))->setPosition(400, 240);
    f.stage.replaceScene(std::move(withBlue), 0);
    f.frame();
    EXPECT_TRUE(cache.isReleased(red));
    EXPECT_FALSE(f.renderer->hasTexture(cache, red));
    EXPECT_TRUE(f.renderer->hasTexture(cache, blue));
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{0, 0, 255}));

    f.stage.runningScene()->add(Picture::create("map/red.png"), 1)->setPosition(400, 240);
    f.frame();
    EXPECT_EQ(test::pixel(f.target().get(), f.at({400, 240}).x, f.at({400, 240}).y), (test::Rgb{255, 0, 0}));
}

}  // namespace
