#pragma once
// The loops of PixelBlend.cpp written once for any register width: `L` gives the register type
// `V` and its operations on 16-bit channels, and alphaState() of a register's pixels.
// Everything here has internal linkage, so the AVX2 file's copies never meet the SSE2 ones.
#include <cstddef>
#include <cstdint>

namespace engine::pixels {
namespace {

enum class AlphaState { Clear, Opaque, Mixed };  // of every pixel in a register

template <class L>
inline typename L::V div255v(typename L::V x) {
    return L::shr(L::add(L::add(x, L::set16(1, 1, 1, 1)), L::shr(x, 8)), 8);
}

template <class L>
inline void veilLoop(uint32_t*& row, size_t& n, uint32_t rgb, uint8_t alpha) {
    using V = typename L::V;
    const auto a = uint16_t(alpha + (alpha >> 7u)), k = uint16_t(256 - a);
    const V keep = L::set16(k, k, k, 256);
    const V add = L::set16(uint16_t((rgb & 0xff) * a), uint16_t(((rgb >> 8) & 0xff) * a), uint16_t(((rgb >> 16) & 0xff) * a), 0);
    auto half = [&](V p) { return L::shr(L::add(L::mul(p, keep), add), 8); };
    for (; n >= L::kPixels; n -= L::kPixels, row += L::kPixels) {
        const V p = L::load(row);
        L::store(row, L::pack(half(L::lo(p)), half(L::hi(p))));
    }
}

template <class L>
inline void copyLoop(uint32_t*& target, const uint32_t*& source, size_t& n) {
    for (; n >= 4 * L::kPixels; n -= 4 * L::kPixels, target += 4 * L::kPixels, source += 4 * L::kPixels) {
        const auto a = L::load(source), b = L::load(source + L::kPixels);
        const auto c = L::load(source + 2 * L::kPixels), d = L::load(source + 3 * L::kPixels);
        L::store(target, a);
        L::store(target + L::kPixels, b);
        L::store(target + 2 * L::kPixels, c);
        L::store(target + 3 * L::kPixels, d);
    }
}

// target[i] = source[n - 1 - i], from the front of `target` while `n` shrinks.
template <class L>
inline void reverseLoop(uint32_t*& target, const uint32_t* source, size_t& n) {
    for (; n >= L::kPixels; n -= L::kPixels, target += L::kPixels) L::store(target, L::reverse(L::load(source + n - L::kPixels)));
}

template <class L>
inline void blendLoop(uint32_t*& target, const uint32_t*& source, size_t& n, uint32_t mod) {
    using V = typename L::V;
    const bool modulate = mod != 0xffffffff;
    const V m = L::set16(uint16_t(mod & 0xff), uint16_t((mod >> 8) & 0xff), uint16_t((mod >> 16) & 0xff), uint16_t(mod >> 24));
    const V opaqueAlpha = L::set16(0, 0, 0, 255), colourOnly = L::set16(0xffff, 0xffff, 0xffff, 0);
    const V opaque = L::set16(255, 255, 255, 255);
    auto half = [&](V s, V d) {
        if (modulate) s = div255v<L>(L::mul(s, m));
        const V a = L::alphas(s), keep = L::sub(opaque, a);
        s = L::orv(L::andv(s, colourOnly), opaqueAlpha);  // the target's alpha goes towards opaque
        // As SDL's blits do it: its pixel-alpha blit in 256ths, its tinted blit in 255ths.
        if (modulate) return L::add(div255v<L>(L::mul(s, a)), div255v<L>(L::mul(d, keep)));
        // There 255 counts as 256, so that opaque pixels are copied and clear ones change nothing.
        auto whole = [&](V x) { return L::add(x, L::shr(L::add(x, L::set16(1, 1, 1, 1)), 8)); };
        return L::add(L::shr(L::mul(s, whole(a)), 8), L::shr(L::mul(d, whole(keep)), 8));
    };
    for (; n >= L::kPixels; n -= L::kPixels, target += L::kPixels, source += L::kPixels) {
        const V s = L::load(source);
        // Pictures are mostly clear round their shapes and opaque inside them.
        const AlphaState alpha = L::alphaState(s);
        if (alpha == AlphaState::Clear) continue;
        if (alpha == AlphaState::Opaque && !modulate) {
            L::store(target, s);
            continue;
        }
        const V d = L::load(target);
        L::store(target, L::pack(half(L::lo(s), L::lo(d)), half(L::hi(s), L::hi(d))));
    }
}

}  // namespace
}  // namespace engine::pixels
