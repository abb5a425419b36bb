// The software renderer blends unturned copies of pictures itself, mirrored ones too: each must
// give the pixels SDL's own copy gives, over a backdrop, tinted and faded, cut by the edges.
#include <cstring>
#include <string>

#include "engine/scene/Picture.h"
#include "sdl_support.h"

namespace {

using engine::Picture;
using engine::SdlRenderer;
using test::Rgb;

constexpr int kW = 800, kH = 480, kDisc = 40;

// Colour that changes along both axes, so that a copy turned the wrong way shows, and alpha
// from clear to opaque, so that every blended pixel depends on what lies under it.
Uint32 discPixel(const SDL_PixelFormat* f, int x, int y) {
    const int dx = 2 * x + 1 - kDisc, dy = 2 * y + 1 - kDisc;
    const int a = std::max(0, 255 - 255 * (dx * dx + dy * dy) / (kDisc * kDisc));
    return SDL_MapRGBA(f, Uint8(40 + 5 * x), Uint8(200 - 4 * y), Uint8(30 + 3 * (x + y)), Uint8(a));
}

Rgb skyPixel(int x, int y) { return {2 * x, 4 * y, 128}; }

void writeDisc(const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDisc, kDisc, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = discPixel(s->format, x, y);
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

struct CopyCase {
    const char* name;
    bool flipX, flipY;
    float x, y;  // the picture's centre in design points
    engine::Color tint;
    uint8_t opacity;
};

const CopyCase kCases[] = {
    {"upright", false, false, 400, 240, {1, 1, 1, 1}, 255},
    {"mirrored", true, false, 400, 240, {1, 1, 1, 1}, 255},
    {"upside down", false, true, 400, 240, {1, 1, 1, 1}, 255},
    {"both ways", true, true, 400, 240, {1, 1, 1, 1}, 255},
    {"mirrored, tinted and faded", true, false, 400, 240, {1, 0.5f, 0.25f, 1}, 140},
    {"mirrored across the left edge", true, false, 5, 240, {1, 1, 1, 1}, 255},
    {"upside down across the top edge", false, true, 300, 470, {1, 1, 1, 1}, 200},
    {"both ways across the bottom right corner", true, true, 790, 8, {0.5f, 1, 1, 1}, 255},
};

// What SDL's software renderer draws for the same backdrop and copy, called directly, with the
// tint and opacity of the copy's vertices.
SDL_Surface* drawnBySdl(const test::TempFolder& assets, const CopyCase& c, const engine::Vertex& v) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* sky = IMG_Load(assets.file("sky.png").c_str());
    SDL_Surface* disc = IMG_Load(assets.file("disc.png").c_str());
    SDL_Surface* discArgb = SDL_ConvertSurfaceFormat(disc, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* skyTexture = SDL_CreateTextureFromSurface(r, sky);
    SDL_Texture* discTexture = SDL_CreateTextureFromSurface(r, discArgb);
    SDL_SetTextureBlendMode(skyTexture, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(discTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(discTexture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(discTexture, v.r, v.g, v.b);
    SDL_SetTextureAlphaMod(discTexture, v.a);
    SDL_RenderCopy(r, skyTexture, nullptr, nullptr);
    // Design y grows upwards: the picture's top edge is at kH - (y + half) in target pixels.
    const SDL_FRect at{c.x - kDisc / 2, float(kH) - (c.y + kDisc / 2), kDisc, kDisc};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r, discTexture, nullptr, &at, 0, nullptr, SDL_RendererFlip(flip));
    SDL_RenderPresent(r);
    SDL_DestroyTexture(skyTexture);
    SDL_DestroyTexture(discTexture);
    SDL_FreeSurface(sky);
    SDL_FreeSurface(disc);
    SDL_FreeSurface(discArgb);
    SDL_DestroyRenderer(r);
    return target;
}

TEST(SoftwareCopies, UnturnedBlendedCopiesGiveSdlsOwnPixelsMirroredOrNot) {
    for (const CopyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        test::RenderFixture f(SdlRenderer::createSoftware(test::rendererLog(), kW, kH));
        if (!f.renderer) GTEST_SKIP() << "no software renderer";
        test::writePng(f.assets.file("sky.png"), kW, kH, skyPixel);
        writeDisc(f.assets.file("disc.png"));
        auto* sky = f.scene->add(Picture::create(f.stage.context(), "sky.png"));
        sky->setPosition(400, 240);
        auto* disc = f.scene->add(Picture::create(f.stage.context(), "disc.png"));
        disc->setPosition(c.x, c.y);
        disc->setFlipX(c.flipX);
        disc->setFlipY(c.flipY);
        disc->setColor(c.tint);
        disc->setOpacity(c.opacity);
        f.frame();
        auto shown = f.target();
        ASSERT_EQ(f.stage.drawList().quadCount(), 2u);
        const engine::Vertex& v = f.stage.drawList().vertices()[4];
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> expected{drawnBySdl(f.assets, c, v), SDL_FreeSurface};
        ASSERT_TRUE(shown && expected);
        const SDL_Point d = test::firstDifference(shown.get(), expected.get());
        EXPECT_EQ(d.x, -1) << "first at " << d.x << "," << d.y << ": " << test::pixel(shown.get(), d.x, d.y) << ", SDL's "
                           << test::pixel(expected.get(), d.x, d.y);
    }
}

}  // namespace
