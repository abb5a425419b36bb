#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <bit>
#include <cstring>
#include <numbers>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/core/Context.h"

namespace engine {
namespace {

// Particles are stepped and drawn four at a time: each field lives in an array of its own
// (see ParticleEmitter::lane) and every lane does exactly the arithmetic one particle would do
// on its own, so the results are those of a particle-by-particle loop.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));
using UInt4 = uint32_t __attribute__((vector_size(16)));

inline Float4 load4(const float* f) {
    Float4 v;
    std::memcpy(&v, f, sizeof v);
    return v;
}
inline void store4(float* f, Float4 v) { std::memcpy(f, &v, sizeof v); }

inline Float4 sqrt4(Float4 v) {
#if defined(__SSE__)
    return Float4(_mm_sqrt_ps(__m128(v)));  // correctly rounded, as std::sqrt
#else
    return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// The lanes where `mask` is set (a comparison's result), as bits; the first `n` lanes only.
inline unsigned laneBits(Int4 mask, size_t n) {
#if defined(__SSE__)
    const unsigned bits = unsigned(_mm_movemask_ps(__m128(mask)));
#else
    unsigned bits = 0;
    for (size_t k = 0; k < 4; ++k) bits |= mask[k] ? 1u << k : 0u;
#endif
    return bits & ((1u << n) - 1u);
}

// clamp01(v) * 255 + 0.5, truncated to a byte, in each lane. The clamp is `c < 0 ? 0 : c`, then
// `1 < c ? 1 : c`, which are exactly what maxps(0, c) and minps(1, c) give, NaN and -0 included.
inline UInt4 toByte4(Float4 c) {
#if defined(__SSE__)
    c = Float4(_mm_min_ps(_mm_set1_ps(1.0f), _mm_max_ps(_mm_setzero_ps(), __m128(c))));
#else
    c = c < 0.0f ? Float4{} : c;
    c = 1.0f < c ? Float4{1, 1, 1, 1} : c;
#endif
    return UInt4(__builtin_convertvector(c * 255.0f + 0.5f, Int4));
}

// Corner `c` (bottom-left, bottom-right, top-left, top-right) of four particles' quads, at x and
// y: into v[c], v[4 + c], v[8 + c] and v[12 + c].
[[gnu::always_inline]] inline void writeCorner(Vertex* v, size_t c, Float4 x, Float4 y) {
    // The corner's x and y of two particles interleaved in one register.
    const Float4 first = __builtin_shufflevector(x, y, 0, 4, 1, 5);
    const Float4 second = __builtin_shufflevector(x, y, 2, 6, 3, 7);
    std::memcpy(&v[c].x, &first, 8);
    std::memcpy(&v[4 + c].x, reinterpret_cast<const char*>(&first) + 8, 8);
    std::memcpy(&v[8 + c].x, &second, 8);
    std::memcpy(&v[12 + c].x, reinterpret_cast<const char*>(&second) + 8, 8);
}

// Four particles turned by `rad` (radians, 0 for none), each a square of half side `h` about its
// centre (x, y), under the transform `m`; `n` of them are alive.
[[gnu::always_inline]] inline void writeTurned(Vertex* v, const Affine& m, Float4 x, Float4 y, Float4 h, Float4 rad, size_t n) {
    Float4 cx = m.a * x + m.c * y + m.tx, cy = m.b * x + m.d * y + m.ty;
    // Unturned particles skip the library's sine and cosine (exact at zero).
    Float4 cs = h, sn = rad * h;
    if (laneBits(rad != 0.0f, n) != 0)
        for (size_t k = 0; k < n; ++k) {
            if (rad[k] == 0) continue;
            cs[k] = std::cos(rad[k]) * h[k];
            sn[k] = std::sin(rad[k]) * h[k];
        }
    Float4 exx = m.a * cs + m.c * sn, exy = m.b * cs + m.d * sn;
    Float4 eyx = -m.a * sn + m.c * cs, eyy = -m.b * sn + m.d * cs;
    Float4 lx = cx - exx, rx = cx + exx, ly = cy - exy, ry = cy + exy;
    writeCorner(v, 0, lx - eyx, ly - eyy);
    writeCorner(v, 1, rx - eyx, ry - eyy);
    writeCorner(v, 2, lx + eyx, ly + eyy);
    writeCorner(v, 3, rx + eyx, ry + eyy);
}

// writeTurned() of unturned particles under a transform without turn or shear (b = c = 0): the
// terms that drop out are zeros, so the corners are the same numbers (a zero's sign aside).
[[gnu::always_inline]] inline void writeUpright(Vertex* v, const Affine& m, Float4 x, Float4 y, Float4 h) {
    const Float4 cx = m.a * x + m.tx, cy = m.d * y + m.ty;
    const Float4 ex = m.a * h, ey = m.d * h;
    const Float4 left = cx - ex, right = cx + ex, bottom = cy - ey, top = cy + ey;
    writeCorner(v, 0, left, bottom);
    writeCorner(v, 1, right, bottom);
    writeCorner(v, 2, left, top);
    writeCorner(v, 3, right, top);
}

// The colour and texture coordinates of four particles' sixteen vertices.
[[gnu::always_inline]] inline void writeColours(Vertex* v, UInt4 rgba) {
    static constexpr float kV[4] = {1, 1, 0, 0};
    // The colour and u of a vertex lie side by side: one 64-bit word, then v.
    static_assert(offsetof(Vertex, u) == offsetof(Vertex, r) + 4 && offsetof(Vertex, v) == offsetof(Vertex, u) + 4);
    static constexpr uint64_t kOne = uint64_t(__builtin_bit_cast(uint32_t, 1.0f)) << 32;
    static constexpr uint64_t kUWord[4] = {0, kOne, 0, kOne};
#pragma GCC unroll 4
    for (size_t k = 0; k < 4; ++k) {
        const uint64_t color = rgba[k];
#pragma GCC unroll 4
        for (size_t c = 0; c < 4; ++c) {
            Vertex& w = v[k * 4 + c];
            const uint64_t colorAndU = color | kUWord[c];
            std::memcpy(reinterpret_cast<char*>(&w) + offsetof(Vertex, r), &colorAndU, sizeof colorAndU);
            w.v = kV[c];
        }
    }
}

static_assert(std::endian::native == std::endian::little, "the vertex colour word is packed as r | g << 8 | ...");

}  // namespace

std::unique_ptr<ParticleEmitter> ParticleEmitter::create(Context& context, const EmitterSettings& s) {
    return std::unique_ptr<ParticleEmitter>(new ParticleEmitter(context, s));
}

void ParticleEmitter::prepare(Context& context, const EmitterSettings& s) {
    context.spareBuffers.keepOne(kFields * strideFor(s.capacity));
}

ParticleEmitter::ParticleEmitter(Context& stageContext, const EmitterSettings& s) : Node(stageContext), _settings(s) {
    _capacity = size_t(std::max(0, s.capacity));
    _stride = strideFor(s.capacity);
    if (context()) _lanes = context()->spareBuffers.take(kFields * _stride);
    else _lanes.reset(new float[kFields * _stride]);
    setTexture(s.texture);
    scheduleUpdate([this](float dt) { advance(dt); });
}

ParticleEmitter::~ParticleEmitter() {
    if (context()) context()->spareBuffers.giveBack(std::move(_lanes), kFields * _stride);
}

void ParticleEmitter::setTexture(const std::string& path) {
    _settings.texture = path;
    if (context()) _texture = context()->textures->load(path);
}

void ParticleEmitter::emitOne() {
    if (_live >= _capacity || !context()) return;
    Random& rnd = context()->sparks;
    auto var = [&](float v, float spread) { return v + spread * rnd.symmetric(); };
    const EmitterSettings& s = _settings;
    Particle p;
    p.timeLeft = std::max(0.0f, var(s.life, s.lifeVariance));
    p.pos = {s.positionVariance.x * rnd.symmetric(), s.positionVariance.y * rnd.symmetric()};
    float a = var(s.angle, s.angleVariance) * float(std::numbers::pi) / 180.0f;
    float sp = var(s.speed, s.speedVariance);
    p.dir = {std::cos(a) * sp, std::sin(a) * sp};
    p.radialAccel = var(s.radialAccel, s.radialAccelVariance);
    p.tangentialAccel = var(s.tangentialAccel, s.tangentialAccelVariance);
    float sr = clamp01(var(s.startColor.r, s.startColorVariance.r)), sg = clamp01(var(s.startColor.g, s.startColorVariance.g));
    float sb = clamp01(var(s.startColor.b, s.startColorVariance.b)), sa = clamp01(var(s.startColor.a, s.startColorVariance.a));
    float er = clamp01(var(s.endColor.r, s.endColorVariance.r)), eg = clamp01(var(s.endColor.g, s.endColorVariance.g));
    float eb = clamp01(var(s.endColor.b, s.endColorVariance.b)), ea = clamp01(var(s.endColor.a, s.endColorVariance.a));
    float inv = p.timeLeft > 0 ? 1.0f / p.timeLeft : 0.0f;
    p.r = sr;
    p.g = sg;
    p.b = sb;
    p.a = sa;
    p.dr = (er - sr) * inv;
    p.dg = (eg - sg) * inv;
    p.db = (eb - sb) * inv;
    p.da = (ea - sa) * inv;
    p.size = std::max(0.0f, var(s.startSize, s.startSizeVariance));
    float endSize = s.endSize < 0 ? p.size : std::max(0.0f, var(s.endSize, 0));
    p.dsize = (endSize - p.size) * inv;
    p.rot = var(s.startSpin, s.startSpinVariance);
    float endRot = var(s.endSpin, s.endSpinVariance);
    p.drot = (endRot - p.rot) * inv;
    const float fields[kFields] = {
        p.pos.x, p.pos.y, p.dir.x, p.dir.y, p.radialAccel, p.tangentialAccel, p.r,   p.g,    p.b,       p.a,
        p.dr,    p.dg,    p.db,    p.da,    p.size,        p.dsize,           p.rot, p.drot, p.timeLeft};
    // The first particle of a group of four clears the group: the four-wide steps read the
    // whole group, the places past the last living particle included.
    if (_live % 4 == 0)
        for (size_t f = 0; f < kFields; ++f) std::memset(lane(f) + _live, 0, 4 * sizeof(float));
    for (size_t f = 0; f < kFields; ++f) lane(f)[_live] = fields[f];
    ++_live;
    _turns = _turns || p.rot != 0 || p.drot != 0;
    _resizes = _resizes || p.dsize != 0;
}

void ParticleEmitter::advance(float dt) {
    const EmitterSettings& s = _settings;
    bool emitting = s.duration < 0 || _elapsed < s.duration;
    if (emitting && s.emissionRate > 0) {
        float rate = 1.0f / s.emissionRate;
        if (_live < _capacity) _emitCounter += dt;
        while (_live < _capacity && _emitCounter > rate) {
            emitOne();
            _emitCounter -= rate;
        }
    }
    _elapsed += dt;
    // First the ends of life, one by one: the last particle takes the place of one whose time
    // is up, and is itself looked at next.
    float* timeLeft = lane(TimeLeft);
    size_t live = _live;
    for (size_t i = 0; i < live;) {
        // Four at a time while none of the four ends, which is what one by one would do.
        if (i + 4 <= live) {
            const Float4 t4 = load4(timeLeft + i) - dt;
            if (laneBits(t4 <= 0.0f, 4) == 0) {
                store4(timeLeft + i, t4);
                i += 4;
                continue;
            }
        }
        float t = timeLeft[i] - dt;
        if (t <= 0) {
            --live;
            for (size_t f = 0; f < kFields; ++f) lane(f)[i] = lane(f)[live];
            continue;
        }
        timeLeft[i] = t;
        ++i;
    }
    _live = live;
    // Then the motion of the living, four at a time. Lanes past the last living particle work
    // on stale values that nobody reads.
    const Float4 gx = Float4{} + s.gravity.x, gy = Float4{} + s.gravity.y;
    float *px = lane(PosX), *py = lane(PosY), *dx = lane(DirX), *dy = lane(DirY);
    float *radialAccel = lane(Radial), *tangentialAccel = lane(Tangential), *size = lane(Size), *dsize = lane(DSize);
    float *rot = lane(Rot), *drot = lane(DRot);
    float *red = lane(R), *green = lane(G), *blue = lane(B), *alpha = lane(A);
    const float *dr = lane(DR), *dg = lane(DG), *db = lane(DB), *da = lane(DA);
    for (size_t i = 0; i < live; i += 4) {
        Float4 x = load4(px + i), y = load4(py + i);
        Float4 len = sqrt4(x * x + y * y);
        Float4 rx = len > 0.0f ? x / len : Float4{}, ry = len > 0.0f ? y / len : Float4{};
        Float4 ta = load4(tangentialAccel + i), ra = load4(radialAccel + i);
        Float4 tx = -ry * ta, ty = rx * ta;
        rx = rx * ra;
        ry = ry * ra;
        Float4 vx = load4(dx + i) + (rx + tx + gx) * dt, vy = load4(dy + i) + (ry + ty + gy) * dt;
        store4(dx + i, vx);
        store4(dy + i, vy);
        store4(px + i, x + vx * dt);
        store4(py + i, y + vy * dt);
        store4(red + i, load4(red + i) + load4(dr + i) * dt);
        store4(green + i, load4(green + i) + load4(dg + i) * dt);
        store4(blue + i, load4(blue + i) + load4(db + i) * dt);
        store4(alpha + i, load4(alpha + i) + load4(da + i) * dt);
    }
    if (_resizes)
        for (size_t i = 0; i < live; i += 4) {
            Float4 grown = load4(size + i) + load4(dsize + i) * dt;
            store4(size + i, 0.0f < grown ? grown : Float4{});  // std::max(0, grown)
        }
    if (_turns)
        for (size_t i = 0; i < live; i += 4) store4(rot + i, load4(rot + i) + load4(drot + i) * dt);
    if (!emitting && _live == 0 && !_finished) {
        _finished = true;
        if (s.removeWhenFinished) removeFromParent();
    }
}

void ParticleEmitter::draw(DrawList& list, const Affine& world, float opacity) const {
    if (_texture == kNoTexture || _live == 0) return;
    Blend blend = _settings.additive ? Blend::Additive : Blend::Normal;
    const Affine m = world;  // a copy: the vertex writes could alias the caller's transform
    // Under a transform that neither turns nor shears, unturned particles are upright squares.
    const bool upright = m.b == 0 && m.c == 0;
    Vertex* v = list.addQuads(_texture, blend, _live);
    const float *px = lane(PosX), *py = lane(PosY), *size = lane(Size), *rot = lane(Rot);
    const float *r = lane(R), *g = lane(G), *b = lane(B), *a = lane(A);
    for (size_t i = 0; i < _live; i += 4, v += 16) {
        const size_t n = std::min<size_t>(4, _live - i);
        const Float4 x = load4(px + i), y = load4(py + i), h = load4(size + i) * 0.5f;
        Float4 rad{};
        if (_turns) rad = -load4(rot + i) * float(std::numbers::pi) / 180.0f;
        // A last group that is not whole is written aside, then its living part copied.
        Vertex aside[16];
        Vertex* out = n == 4 ? v : aside;
        if (upright && (!_turns || laneBits(rad != 0.0f, n) == 0)) writeUpright(out, m, x, y, h);
        else writeTurned(out, m, x, y, h, rad, n);
        writeColours(out, toByte4(load4(r + i)) | toByte4(load4(g + i)) << 8 | toByte4(load4(b + i)) << 16 |
                              toByte4(load4(a + i) * opacity) << 24);
        if (n < 4) std::memcpy(v, aside, n * 4 * sizeof(Vertex));
    }
}

}  // namespace engine
