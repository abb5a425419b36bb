#pragma once
// The software renderer's two busiest loops over ARGB8888 pixels, with SIMD: SSE2 always (every
// x86-64 has it), AVX2 where the CPU has it, chosen once at run time; plain code elsewhere.
#include <cstddef>
#include <cstdint>

namespace engine::pixels {

// Lays colour `rgb` (0x00RRGGBB) at opacity `alpha` over `n` pixels, keeping their alpha:
// each channel becomes (p * (256 - a) + c * a) >> 8, where a = alpha + alpha / 128 (0..256).
void veil(uint32_t* row, size_t n, uint32_t rgb, uint8_t alpha);
// Draws `n` source pixels over `n` target pixels (source over, straight alpha), each source
// channel first scaled by `mod` (0xAARRGGBB; 0xffffffff leaves the source as it is). Each target
// channel becomes s * a + d * (255 - a) in the arithmetic of SDL's own blits: 256ths where
// nothing is scaled (its pixel-alpha blit), 255ths where it is (its tinted one).
void blend(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod = 0xffffffff);
// blend() of the same `n` source pixels in the reverse order: the last lands on target[0] (a
// picture mirrored left to right).
void blendMirrored(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod = 0xffffffff);
// target[i] = source[n - 1 - i] for `n` pixels.
void reverse(uint32_t* target, const uint32_t* source, size_t n);
// Copies `n` pixels: a whole frame's worth, which a kept frame puts back. In plain loads and
// stores rather than the C library's string instruction, which counts every byte under callgrind.
void copy(uint32_t* target, const uint32_t* source, size_t n);
// "avx2", "sse2" or "plain": what veil() and blend() run on here.
const char* level();

// The plain versions, which the SIMD ones match exactly (for tests).
void veilPlain(uint32_t* row, size_t n, uint32_t rgb, uint8_t alpha);
void blendPlain(uint32_t* target, const uint32_t* source, size_t n, uint32_t mod);

}  // namespace engine::pixels
