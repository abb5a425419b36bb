#include "engine/sdl/PixelBlend.h"

#include <algorithm>

#if defined(__x86_64__)
#include <emmintrin.h>

#include "engine/sdl/PixelLanes.h"
#endif

namespace engine::pixels {
namespace {

uint32_t channel(uint32_t p, int i) { return (p >> (8 * i)) & 0xff; }
// x / 255 rounded down, for x up to 255 * 255, without a division.
uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
// 0..255 as 0..256 with 255 alone moved up.
uint32_t whole(uint32_t x) { return x + ((x + 1) >> 8); }

}  // namespace

void veilPlain(uint32_t* row, size_t n, uint32_t rgb, uint8_t alpha) {
    const uint32_t a = alpha + (alpha >> 7u), keep = 256 - a;
    const uint32_t addRb = (rgb & 0xff00ff) * a, addG = (rgb & 0x00ff00) * a;
    for (size_t x = 0; x < n; ++x) {
        const uint32_t p = row[x];
        const uint32_t rb = (((p & 0xff00ff) * keep + addRb) >> 8) & 0xff00ff;
        const uint32_t g = (((p & 0x00ff00) * keep + addG) >> 8) & 0x00ff00;
        row[x] = (p & 0xff000000) | rb | g;
    }
}

void blendPlain(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod) {
    const bool modulate = mod != 0xffffffff;
    for (size_t x = 0; x < n; ++x) {
        uint32_t s[4], out = 0;
        for (int i = 0; i < 4; ++i) s[i] = modulate ? div255(channel(source[x], i) * channel(mod, i)) : channel(source[x], i);
        const uint32_t a = s[3], keep = 255 - a;
        s[3] = 255;  // the target's alpha goes towards opaque
        for (int i = 0; i < 4; ++i) {
            const uint32_t d = channel(target[x], i);
            // As SDL's blits do it: its pixel-alpha blit in 256ths, its tinted blit in 255ths.
            // There 255 counts as 256, so that opaque pixels are copied and clear ones change nothing.
            const uint32_t c =
                modulate ? div255(s[i] * a) + div255(d * keep) : ((s[i] * whole(a)) >> 8) + ((d * whole(keep)) >> 8);
            out |= c << (8 * i);
        }
        target[x] = out;
    }
}

#if defined(__x86_64__)
// In PixelBlendAvx2.cpp, built for AVX2; called only where the CPU has it.
void veilAvx2(uint32_t*& row, size_t& n, uint32_t rgb, uint8_t alpha);
void blendAvx2(uint32_t*& target, const uint32_t*& source, size_t& n, uint32_t mod);
void copyAvx2(uint32_t*& target, const uint32_t*& source, size_t& n);
void reverseAvx2(uint32_t*& target, const uint32_t* source, size_t& n);

namespace {

struct Sse2 {
    using V = __m128i;
    static constexpr size_t kPixels = 4;
    static V load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void store(uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V set16(uint16_t b, uint16_t g, uint16_t r, uint16_t a) {
        return _mm_set_epi16(short(a), short(r), short(g), short(b), short(a), short(r), short(g), short(b));
    }
    static V lo(V v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
    static V hi(V v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
    static V pack(V a, V b) { return _mm_packus_epi16(a, b); }
    static V mul(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V add(V a, V b) { return _mm_add_epi16(a, b); }
    static V sub(V a, V b) { return _mm_sub_epi16(a, b); }
    static V shr(V a, int n) { return _mm_srli_epi16(a, n); }
    static V orv(V a, V b) { return _mm_or_si128(a, b); }
    static V andv(V a, V b) { return _mm_and_si128(a, b); }
    static V reverse(V v) { return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)); }
    static V alphas(V v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3)); }
    static AlphaState alphaState(V v) {
        const V mask = _mm_set1_epi32(int(0xff000000u)), a = _mm_and_si128(v, mask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xffff) return AlphaState::Clear;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, mask)) == 0xffff) return AlphaState::Opaque;
        return AlphaState::Mixed;
    }
};

const bool kAvx2 = __builtin_cpu_supports("avx2");

}  // namespace

// The last pixels of a row, fewer than a register holds, go through one more register's worth
// in a copy: the plain loop is several times slower a pixel, and rows rarely end on a register.
// A clear source pixel leaves its target as it is, so the copy's spare places change nothing.
void veil(uint32_t* row, size_t n, uint32_t rgb, uint8_t alpha) {
    if (kAvx2) veilAvx2(row, n, rgb, alpha);
    veilLoop<Sse2>(row, n, rgb, alpha);
    if (n == 0) return;
    uint32_t rest[Sse2::kPixels] = {};
    std::copy_n(row, n, rest);
    uint32_t* at = rest;
    size_t whole = Sse2::kPixels;
    veilLoop<Sse2>(at, whole, rgb, alpha);
    std::copy_n(rest, n, row);
}

void blend(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod) {
    if (kAvx2) blendAvx2(target, source, n, mod);
    blendLoop<Sse2>(target, source, n, mod);
    if (n == 0) return;
    uint32_t onto[Sse2::kPixels] = {}, from[Sse2::kPixels] = {};
    std::copy_n(target, n, onto);
    std::copy_n(source, n, from);
    uint32_t* at = onto;
    const uint32_t* in = from;
    size_t whole = Sse2::kPixels;
    blendLoop<Sse2>(at, in, whole, mod);
    std::copy_n(onto, n, target);
}

void copy(uint32_t* target, const uint32_t* source, size_t n) {
    if (kAvx2) copyAvx2(target, source, n);
    copyLoop<Sse2>(target, source, n);
    for (size_t x = 0; x < n; ++x) target[x] = source[x];
}

void reverse(uint32_t* target, const uint32_t* source, size_t n) {
    if (kAvx2) reverseAvx2(target, source, n);
    reverseLoop<Sse2>(target, source, n);
    for (size_t x = 0; x < n; ++x) target[x] = source[n - 1 - x];
}

const char* level() { return kAvx2 ? "avx2" : "sse2"; }
#else
void veil(uint32_t* row, size_t n, uint32_t rgb, uint8_t alpha) { veilPlain(row, n, rgb, alpha); }
void blend(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod) { blendPlain(target, source, n, mod); }
void copy(uint32_t* target, const uint32_t* source, size_t n) { std::copy_n(source, n, target); }
void reverse(uint32_t* target, const uint32_t* source, size_t n) { std::reverse_copy(source, source + n, target); }
const char* level() { return "plain"; }
#endif

void blendMirrored(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod) {
    // A stretch at a time turned round on the stack, then blended as it is.
    constexpr size_t kStretch = 256;
    uint32_t turned[kStretch];
    while (n > 0) {
        const size_t k = std::min(n, kStretch);
        reverse(turned, source + n - k, k);
        blend(target, turned, k, mod);
        target += k;
        n -= k;
    }
}

}  // namespace engine::pixels
