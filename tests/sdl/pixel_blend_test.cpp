// The software renderer's SIMD loops (blend, veil, copy) give exactly the plain loops' pixels at every length and
// alignment, and the blend stays within one level of SDL's own blended blit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/sdl/PixelBlend.h"

namespace {

namespace px = engine::pixels;

// The passes run in order and a later one overrides an earlier: pixel 65 is made opaque by the
// first and clear by the second. Lists of eight or fewer get no stretches.
std::vector<uint32_t> randomPixels(std::mt19937& rng, size_t n) {
    std::vector<uint32_t> v(n);
    for (uint32_t& p : v) p = rng();
    // Some fully opaque and fully clear pixels too, the edges of the arithmetic.
    for (size_t i = 0; i < n; i += 5) v[i] |= 0xff000000;
    for (size_t i = 2; i < n; i += 7) v[i] &= 0x00ffffff;
    // And stretches of them, as round a picture's shape and inside it.
    for (size_t i = 8; i < n && i < 24; ++i) v[i] &= 0x00ffffff;
    for (size_t i = 24; i < n && i < 48; ++i) v[i] |= 0xff000000;
    return v;
}

TEST(PixelBlend, SimdLoopsMatchThePlainOnesAtEveryLengthAndOffset) {
    // A fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::printf("pixel loops: %s\n", px::level());
    for (size_t n : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 47, 800}) {
        for (size_t offset : {0, 1, 3}) {
            SCOPED_TRACE(std::to_string(n) + " pixels from " + std::to_string(offset));
            // Each list holds offset spare pixels in front, so the n pixels under test end exactly
            // at the list's end.
            const auto target = randomPixels(rng, n + offset), source = randomPixels(rng, n + offset);
            // Packed as alpha, red, green, blue from the top byte: 0x80ff40c0 is alpha 128, red
            // 255, green 64, blue 192.
            for (uint32_t mod : {0xffffffffu, 0x80ff40c0u, 0x00ffffffu, 0xff000000u}) {
                // Both copies start alike and are compared whole, so a write before the offset
                // shows too.
                auto a = target, b = target;
                px::blend(a.data() + offset, source.data() + offset, n, mod);
                px::blendPlain(b.data() + offset, source.data() + offset, n, mod);
                EXPECT_EQ(a, b) << std::hex << mod;
            }
            {
                auto a = target, b = target;
                // The tested pixels back to front, without the spare ones: with n 3 and offset 1
                // this is source 3, 2, 1. Blending it plainly must equal the mirrored blend of the
                // unturned source.
                const std::vector<uint32_t> turned(source.rbegin(), source.rend() - long(offset));
                px::blendMirrored(a.data() + offset, source.data() + offset, n, 0x80ff40c0u);
                px::blendPlain(b.data() + offset, turned.data(), n, 0x80ff40c0u);
                EXPECT_EQ(a, b) << "mirrored";
            }
            auto copied = target;
            px::copy(copied.data() + offset, source.data() + offset, n);
            EXPECT_TRUE(std::equal(copied.begin() + long(offset), copied.end(), source.begin() + long(offset)));
            EXPECT_TRUE(std::equal(copied.begin(), copied.begin() + long(offset), target.begin()));  // nothing before it
            for (uint8_t alpha : {0, 1, 127, 128, 200, 255}) {
                auto a = target, b = target;
                px::veil(a.data() + offset, n, 0x203040, alpha);
                px::veilPlain(b.data() + offset, n, 0x203040, alpha);
                EXPECT_EQ(a, b) << int(alpha);
            }
        }
    }
}

TEST(PixelBlend, BlendIsWithinOneLevelOfSdlsBlendedBlit) {
    std::mt19937 rng(11);
    constexpr int kW = 64, kH = 16;
    struct Mod {
        uint8_t r, g, b, a;
    };
    for (Mod m : {Mod{255, 255, 255, 255}, Mod{255, 255, 255, 128}, Mod{200, 100, 50, 255}, Mod{255, 0, 255, 60}}) {
        auto source = randomPixels(rng, kW * kH), target = randomPixels(rng, kW * kH);
        for (uint32_t& p : target) p |= 0xff000000;  // a screen is opaque
        // Copied before the blit, which overwrites target with SDL's result.
        auto ours = target;
        // The surfaces use the vectors' memory rather than a copy, so the blit lands in target,
        // and freeing them leaves the pixels to the vectors.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(target.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s && d);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(s, m.r, m.g, m.b);
        SDL_SetSurfaceAlphaMod(s, m.a);
        ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0);
        SDL_FreeSurface(s);
        SDL_FreeSurface(d);
        // The same modulation as one word: 255, 0, 255 with alpha 60 becomes 0x3cff00ff.
        px::blend(ours.data(), source.data(), ours.size(), uint32_t(m.a) << 24 | uint32_t(m.r) << 16 | uint32_t(m.g) << 8 | m.b);
        int worst = 0;
        // Shifts of 0, 8 and 16 take blue, green and red; alpha is not compared.
        for (size_t i = 0; i < ours.size(); ++i)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int((ours[i] >> (8 * c)) & 0xff) - int((target[i] >> (8 * c)) & 0xff)));
        EXPECT_LE(worst, 1) << "mod " << int(m.r) << "," << int(m.g) << "," << int(m.b) << "," << int(m.a);
    }
}

}  // namespace
