// The software renderer starts a frame from the kept pixels of an earlier frame where the new
// frame's draw list begins the same. Whatever changes (under, among or over the kept pictures,
// a picture's file, the fade, the textures themselves), each frame must show exactly what a
// renderer drawing it whole shows, and a frame that begins the same must take its start from
// the kept pixels.
#include <cstring>
#include <functional>
#include <string>

#include "engine/scene/Picture.h"
#include "sdl_support.h"

namespace {

using engine::Picture;
using engine::SdlRenderer;
using test::Rgb;

// A soft disc: colour everywhere, alpha falling from the middle to nothing at the edge, so that
// every blended pixel depends on what lies under it.
void writeSoftDisc(const std::string& file, int size, Uint8 green) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    const float r = float(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
            const float a = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy) / r);
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, Uint8(40 + 6 * x), green, Uint8(250 - 6 * y), Uint8(255 * a));
        }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// A backdrop over the whole design area and pictures over it, one for each way the software
// renderer draws: a blended copy at its own size, a scaled one, a turned one, a one-colour veil
// and an added one.
struct Scenery {
    Picture *backdrop, *disc, *big, *turned, *veil, *spark;
};

Scenery build(test::RenderFixture& f) {
    test::writePng(f.assets.file("sky.png"), 100, 60, [](int x, int y) { return Rgb{2 * x, 4 * y, 128}; });
    test::writePng(f.assets.file("halves.png"), 8, 4, [](int x, int) { return x < 4 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; });
    test::writePng(f.assets.file("grey.png"), 4, 4, [](int, int) { return Rgb{100, 100, 100}; });
    writeSoftDisc(f.assets.file("disc.png"), 40, 200);
    writeSoftDisc(f.assets.file("disc2.png"), 40, 20);
    writeSoftDisc(f.assets.file("disc3.png"), 40, 120);
    Scenery s{};
    auto place = [&](const char* file, float x, float y, float scale) {
        auto* p = f.scene->add(Picture::create(f.stage.context(), file));
        p->setPosition(x, y);
        p->setScale(scale);
        return p;
    };
    s.backdrop = place("sky.png", 400, 240, 8);
    s.disc = place("disc.png", 200, 300, 1);
    s.big = place("disc2.png", 420, 200, 3);
    s.turned = place("halves.png", 600, 330, 9);
    s.turned->setRotation(30);
    s.veil = place("grey.png", 300, 150, 30);
    s.veil->setOpacity(90);
    s.spark = place("disc.png", 650, 120, 2);
    s.spark->setBlend(engine::Blend::Additive);
    return s;
}

struct Change {
    const char* name;
    std::function<void(Scenery&, test::RenderFixture&)> apply;
};

const Change kChanges[] = {
    {"nothing", [](Scenery&, test::RenderFixture&) {}},
    {"the backdrop moves a pixel", [](Scenery& s, test::RenderFixture&) { s.backdrop->setPosition(401, 240); }},
    {"a blended picture among them moves", [](Scenery& s, test::RenderFixture&) { s.disc->setPosition(230, 310); }},
    {"the veil thins", [](Scenery& s, test::RenderFixture&) { s.veil->setOpacity(60); }},
    {"the veil is tinted",
     [](Scenery& s, test::RenderFixture&) {
         s.veil->setColor({1, 0.5f, 0.2f, 1});
     }},
    {"the turned picture turns on", [](Scenery& s, test::RenderFixture&) { s.turned->setRotation(31); }},
    // The same size between pictures of other files: only the texture tells the quads apart.
    {"a picture shows another file", [](Scenery& s, test::RenderFixture&) { s.big->setPicture("disc3.png"); }},
    {"the top picture moves", [](Scenery& s, test::RenderFixture&) { s.spark->setPosition(640, 130); }},
    {"a picture is hidden", [](Scenery& s, test::RenderFixture&) { s.disc->setVisible(false); }},
    {"it shows again", [](Scenery& s, test::RenderFixture&) { s.disc->setVisible(true); }},
    {"a picture is added on top",
     [](Scenery&, test::RenderFixture& f) {
         f.scene->add(Picture::create(f.stage.context(), "grey.png"))->setPosition(100, 100);
     }},
    // The same quads over new pixels: the file changed and its texture was made again.
    {"the backdrop's texture is made again from a changed file",
     [](Scenery&, test::RenderFixture& f) {
         test::writePng(f.assets.file("sky.png"), 100, 60, [](int x, int y) { return Rgb{250 - 2 * x, 4 * y, 30}; });
         f.renderer->dropTextures();
     }},
};

class KeptFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<test::RenderFixture>(SdlRenderer::createSoftware(test::rendererLog(), 800, 480));
        if (!f->renderer) GTEST_SKIP() << "no software renderer";
        scenery = build(*f);
    }
    // The last frame as a new renderer draws the same list from nothing, byte for byte.
    void expectSameAsDrawnWhole(float fade, const std::string& what) {
        auto whole = SdlRenderer::createSoftware(test::rendererLog(), 800, 480);
        ASSERT_NE(whole, nullptr);
        whole->setReusesFrames(false);
        whole->render(f->stage.drawList(), f->stage.textures(), fade);
        auto shown = f->target();
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> expected{whole->readTarget(), SDL_FreeSurface};
        ASSERT_TRUE(shown && expected);
        ASSERT_EQ(shown->pitch, expected->pitch);
        const SDL_Point d = test::firstDifference(shown.get(), expected.get());
        EXPECT_EQ(d.x, -1) << what << ": first at " << d.x << "," << d.y << ": " << test::pixel(shown.get(), d.x, d.y)
                           << " where drawn whole " << test::pixel(expected.get(), d.x, d.y);
    }
    std::unique_ptr<test::RenderFixture> f;
    Scenery scenery{};
};

TEST_F(KeptFrameTest, EveryChangeShowsAsIfTheFrameWereDrawnWholeAndUnchangedStartsAreNotDrawnAgain) {
    for (int i = 0; i < 3; ++i) f->frame();
    const size_t quads = f->stage.drawList().quadCount();
    ASSERT_EQ(quads, 6u);
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.name);
        c.apply(scenery, *f);
        // The frame of the change, then the frames after it, which begin as it did.
        for (int i = 0; i < 3; ++i) {
            f->frame();
            expectSameAsDrawnWhole(0, "frame " + std::to_string(i));
        }
        EXPECT_EQ(f->renderer->reusedQuads(), f->stage.drawList().quadCount()) << "a frame like the one before";
    }
}

TEST_F(KeptFrameTest, AFrameThatChangesOnTopDrawsOnlyWhatIsOverTheKeptStart) {
    for (int i = 0; i < 3; ++i) {
        scenery.spark->setPosition(600 + 10 * float(i), 120);
        f->frame();
        expectSameAsDrawnWhole(0, "frame " + std::to_string(i));
    }
    // Everything under the moving picture comes from the kept pixels.
    EXPECT_EQ(f->renderer->reusedQuads(), f->stage.drawList().quadCount() - 1);
    // And a change under it draws all of them again.
    scenery.backdrop->setOpacity(200);
    f->frame();
    expectSameAsDrawnWhole(0, "the backdrop faded");
    EXPECT_EQ(f->renderer->reusedQuads(), 0u);
}

TEST_F(KeptFrameTest, TheFadeIsLaidOverTheKeptPixelsAndLeavesThemAsTheyWere) {
    for (int i = 0; i < 3; ++i) f->frame();
    for (float fade : {0.5f, 0.5f, 0.25f, 0.0f, 0.0f}) {
        f->renderer->render(f->stage.drawList(), f->stage.textures(), fade);
        expectSameAsDrawnWhole(fade, "fade " + std::to_string(fade));
        EXPECT_EQ(f->renderer->reusedQuads(), f->stage.drawList().quadCount());
    }
}

TEST_F(KeptFrameTest, TurnedOffEveryFrameIsDrawnWhole) {
    for (int i = 0; i < 3; ++i) f->frame();
    f->renderer->setReusesFrames(false);
    scenery.disc->setPosition(100, 100);
    for (int i = 0; i < 2; ++i) {
        f->frame();
        expectSameAsDrawnWhole(0, "frame " + std::to_string(i));
        EXPECT_EQ(f->renderer->reusedQuads(), 0u);
    }
}

}  // namespace
