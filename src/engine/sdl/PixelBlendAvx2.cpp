// The AVX2 loops of PixelBlend.cpp. Everything in this file is built for AVX2, and PixelBlend.cpp
// calls it only where the CPU has it; the loops it includes have internal linkage.
#if defined(__x86_64__)
#pragma GCC target("avx2")
#include <immintrin.h>

#include "engine/sdl/PixelLanes.h"

namespace engine::pixels {
namespace {

// The `L` behind the loops of PixelLanes.h: a register holds eight pixels, which lo() and hi()
// widen to 16-bit channels, four pixels each, and pack() narrows again.
struct Avx2 {
    using V = __m256i;
    static constexpr size_t kPixels = 8;
    static V load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    static void store(uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    // Takes the channels in memory order, blue lowest, while the intrinsic wants the highest lane
    // first.
    static V set16(uint16_t b, uint16_t g, uint16_t r, uint16_t a) {
        const auto B = short(b), G = short(g), R = short(r), A = short(a);
        return _mm256_set_epi16(A, R, G, B, A, R, G, B, A, R, G, B, A, R, G, B);
    }
    // Unpacking and packing work within each 128-bit half alike, so pixels keep their places.
    static V lo(V v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
    static V hi(V v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
    static V pack(V a, V b) { return _mm256_packus_epi16(a, b); }
    // Keeps the low 16 bits; the largest product, 255 * 256 = 65280, still fits unsigned, so shr()
    // must shift in zeros.
    static V mul(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V add(V a, V b) { return _mm256_add_epi16(a, b); }
    static V sub(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V shr(V a, int n) { return _mm256_srli_epi16(a, n); }
    static V orv(V a, V b) { return _mm256_or_si256(a, b); }
    static V andv(V a, V b) { return _mm256_and_si256(a, b); }
    static V reverse(V v) { return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
    // Spreads each pixel's alpha word over its four channels.
    static V alphas(V v) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    // A mask of -1 means all 32 bytes compared equal; one differing pixel makes the register
    // Mixed.
    static AlphaState alphaState(V v) {
        const V mask = _mm256_set1_epi32(int(0xff000000u)), a = _mm256_and_si256(v, mask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_setzero_si256())) == -1) return AlphaState::Clear;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, mask)) == -1) return AlphaState::Opaque;
        return AlphaState::Mixed;
    }
};

}  // namespace

// The references come back moved past the finished pixels, with `n` below 8 for the caller to
// finish.
void veilAvx2(uint32_t*& row, size_t& n, uint32_t rgb, uint8_t alpha) { veilLoop<Avx2>(row, n, rgb, alpha); }
void blendAvx2(uint32_t*& target, const uint32_t*& source, size_t& n, uint32_t mod) { blendLoop<Avx2>(target, source, n, mod); }
void copyAvx2(uint32_t*& target, const uint32_t*& source, size_t& n) { copyLoop<Avx2>(target, source, n); }
// `source` stays put because reading starts at its end: with n = 10, source[9..2] fill
// target[0..7], leaving n = 2 for source[1] and source[0].
void reverseAvx2(uint32_t*& target, const uint32_t* source, size_t& n) { reverseLoop<Avx2>(target, source, n); }

}  // namespace engine::pixels
#endif
