// On the engine's GL path, pictures with much transparent area are drawn as a polygon round what
// shows instead of their whole quad: the same pixels, fewer filled. Pictures whose shown texels
// reach close to where the polygon must give way (a lone texel near a corner, hard diagonal
// edges, a line one texel wide), of odd sizes, on an atlas page and on a texture of their own,
// turned, mirrored, scaled unevenly, faded and added, drawn over a picture of many colours: a
// polygon that cut off a shown pixel, or one that did not leave room for what linear filtering
// reads, would change pixels at their edges.
#include <string>

#include "engine/scene/Picture.h"
#include "sdl_support.h"

namespace {

using test::Rgba;

struct Fixture {
    const char* file;
    int w, h;
    float scale;  // so that each fits its cell of the grid
    Rgba (*paint)(int x, int y);
};

// Colours that change from texel to texel, so that a picture moved by a texel would show.
Rgba shade(int x, int y, int a) { return {40 + (x * 37) % 200, 60 + (y * 53) % 190, 200 - (x * y) % 150, a}; }

const Fixture kFixtures[] = {
    {"diamond.png", 61, 57, 1.0f,
     [](int x, int y) { return shade(x, y, std::abs(2 * x - 60) * 57 + std::abs(2 * y - 56) * 61 <= 61 * 57 ? 255 : 0); }},
    // A blob at the lower left and a lone texel near the top right corner.
    {"lone.png", 63, 59, 1.0f,
     [](int x, int y) {
         const bool blob = (x - 20) * (x - 20) + (y - 38) * (y - 38) < 300;
         return shade(x, y, (x == 60 && y == 2) || blob ? 255 : 0);
     }},
    {"line.png", 41, 43, 1.0f, [](int x, int y) { return shade(x, y, x == y ? 255 : 0); }},
    // Drawn as a smaller rectangle: an odd margin round a block.
    {"margin.png", 47, 39, 1.0f, [](int x, int y) { return shade(x, y, x >= 9 && x < 40 && y >= 5 && y < 30 ? 200 : 0); }},
    // Wider than an atlas page takes: a texture of its own.
    {"pennant.png", 601, 91, 0.17f, [](int x, int y) { return shade(x, y, y * 601 < (91 - 1) * (601 - x) ? 230 : 0); }},
};

struct Pose {
    float rotation, scaleX, scaleY;
    bool flipX;
    uint8_t opacity;
    engine::Blend blend;
};

const Pose kPoses[] = {
    {0, 1, 1, false, 255, engine::Blend::Normal},         {33, 1.7f, 1.7f, false, 255, engine::Blend::Normal},
    {-71, 0.6f, 0.6f, true, 255, engine::Blend::Normal},  {12, 2.1f, 0.8f, false, 255, engine::Blend::Normal},
    {200, 1.3f, 1.3f, false, 140, engine::Blend::Normal}, {45, 1.2f, 1.2f, false, 255, engine::Blend::Additive},
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

TEST(TrimmedPictures, ShowExactlyThePixelsOfTheirWholeQuads) {
    auto renderer = engine::SdlRenderer::createOffscreenGl(test::rendererLog(), 800, 480);
    if (!renderer) GTEST_SKIP() << "no offscreen GL context";
    test::RenderFixture f(std::move(renderer));
    test::writeRgbaPng(f.assets.file("under.png"), 16, 8, [](int x, int y) { return shade(x, y, 255); });
    for (const Fixture& p : kFixtures) test::writeRgbaPng(f.assets.file(p.file), p.w, p.h, p.paint);

    auto* under = f.scene->add(engine::Picture::create(f.stage.context(), "under.png"));
    under->setAnchor({0, 0});
    under->setScale(50);
    for (size_t row = 0; row < std::size(kFixtures); ++row)
        for (size_t column = 0; column < std::size(kPoses); ++column) {
            const Fixture& p = kFixtures[row];
            const Pose& pose = kPoses[column];
            auto* picture = f.scene->add(engine::Picture::create(f.stage.context(), p.file));
            // Off the pixel grid by a different fraction each time.
            picture->setPosition(70.37f + 130 * float(column), 50.71f + 92 * float(row));
            picture->setRotation(pose.rotation);
            picture->setScaleX(pose.scaleX * p.scale);
            picture->setScaleY(pose.scaleY * p.scale);
            picture->setFlipX(pose.flipX);
            picture->setOpacity(pose.opacity);
            picture->setBlend(pose.blend);
        }
    // A part of a picture is drawn whole: its polygon is the whole picture's.
    auto* part = f.scene->add(engine::Picture::create(f.stage.context(), "lone.png"));
    part->setRegion({20, 0, 25, 20});
    part->setPosition(760.5f, 440.25f);
    part->setScale(2.3f);

    f.frame();
    const size_t trimmed = f.renderer->trimmedQuads(), calls = f.renderer->drawCalls();
    EXPECT_EQ(trimmed, std::size(kFixtures) * std::size(kPoses));
    Surface withTrim = f.target();
    f.renderer->setTrimming(false);
    f.frame();
    EXPECT_EQ(f.renderer->trimmedQuads(), 0u);
    EXPECT_EQ(f.renderer->drawCalls(), calls);
    Surface whole = f.target();
    ASSERT_TRUE(withTrim && whole);

    // The coordinates interpolated over other triangles round a little differently: a level or
    // two here and there inside a turned picture, never more. A shown pixel cut off, or a
    // filtered edge cut short, is off by far more.
    int off = 0, near = 0;
    for (int y = 0; y < whole->h; ++y)
        for (int x = 0; x < whole->w; ++x) {
            const test::Rgb a = test::pixel(withTrim.get(), x, y), b = test::pixel(whole.get(), x, y);
            if (test::near(a, b, 0)) continue;
            if (test::near(a, b, 2)) {
                ++near;
                continue;
            }
            if (off++ < 8) ADD_FAILURE() << "at " << x << "," << y << ": " << a << " trimmed, " << b << " whole";
        }
    EXPECT_EQ(off, 0);
    EXPECT_LE(near, 400) << "pixels a level or two off";
}

// More quads of one picture than a 16-bit index reaches in one draw call (16,384 quads): the
// run goes in two calls, and every quad lands on its pixel.
TEST(TrimmedPictures, ARunPastWhatA16BitIndexReachesIsDrawnWhole) {
    auto renderer = engine::SdlRenderer::createOffscreenGl(test::rendererLog(), 800, 480);
    if (!renderer) GTEST_SKIP() << "no offscreen GL context";
    test::RenderFixture f(std::move(renderer));
    test::writePng(f.assets.file("dot.png"), 1, 1, [](int, int) { return test::Rgb{255, 255, 255}; });
    constexpr int kColumns = 150, kRows = 110;  // 16,500 quads
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* dot = f.scene->add(engine::Picture::create(f.stage.context(), "dot.png"));
            dot->setAnchor({0, 0});
            dot->setPosition(float(10 + 2 * column), float(10 + 2 * row));
        }
    f.frame();
    EXPECT_EQ(f.renderer->drawCalls(), 2u);
    Surface shown = f.target();
    ASSERT_NE(shown, nullptr);
    int missing = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const SDL_Point p = f.at({float(10 + 2 * column) + 0.5f, float(10 + 2 * row) + 0.5f});
            if (test::pixel(shown.get(), p.x, p.y) != test::Rgb{255, 255, 255} && missing++ < 5)
                ADD_FAILURE() << "dot " << column << "," << row << " at " << p.x << "," << p.y << ": "
                              << test::pixel(shown.get(), p.x, p.y);
            if (test::pixel(shown.get(), p.x + 1, p.y) != test::Rgb{0, 0, 0} && missing++ < 5)
                ADD_FAILURE() << "beside dot " << column << "," << row << ": " << test::pixel(shown.get(), p.x + 1, p.y);
        }
    EXPECT_EQ(missing, 0);
}

}  // namespace
