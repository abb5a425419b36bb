#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

// A particle's colour (r, g, b, a in a row) as the vertex's four bytes, the alpha times the
// node's opacity: the same bytes as clamp01(v) * 255 + 0.5 channel by channel, all four
// channels at once.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));
using Byte4 = uint8_t __attribute__((vector_size(4)));

inline Float4 load4(const float* f) {
    Float4 v;
    std::memcpy(&v, f, sizeof v);
    return v;
}

inline uint32_t colorBytes(const float* rgba, float opacity) {
    Float4 c = load4(rgba) * Float4{1, 1, 1, opacity};
    c = c < 0.0f ? Float4{} : c;
    c = 1.0f < c ? Float4{1, 1, 1, 1} : c;
    c = c * 255.0f + 0.5f;
    Byte4 bytes = __builtin_convertvector(__builtin_convertvector(c, Int4), Byte4);
    uint32_t out;
    std::memcpy(&out, &bytes, sizeof out);
    return out;
}

}  // namespace

Random& ParticleEmitter::sparkRandom() {
    static Random r(0x5eed);
    return r;
}

std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const EmitterSettings& s) {
    return std::unique_ptr<ParticleEmitter>(new ParticleEmitter(s));
}

ParticleEmitter::ParticleEmitter(const EmitterSettings& s) : _settings(s) {
    _particles.resize(size_t(std::max(0, s.capacity)));
    setTexture(s.texture);
    scheduleUpdate([this](float dt) { advance(dt); });
}

void ParticleEmitter::setTexture(const std::string& path) {
    _settings.texture = path;
    _texture = TextureCache::shared().load(path);
}

void ParticleEmitter::emitOne() {
    if (_live >= _particles.size()) return;
    Random& rnd = sparkRandom();
    auto var = [&](float v, float spread) { return v + spread * rnd.symmetric(); };
    const EmitterSettings& s = _settings;
    Particle& p = _particles[_live++];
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
    p.r = sr; p.g = sg; p.b = sb; p.a = sa;
    p.dr = (er - sr) * inv; p.dg = (eg - sg) * inv; p.db = (eb - sb) * inv; p.da = (ea - sa) * inv;
    p.size = std::max(0.0f, var(s.startSize, s.startSizeVariance));
    float endSize = s.endSize < 0 ? p.size : std::max(0.0f, var(s.endSize, 0));
    p.dsize = (endSize - p.size) * inv;
    p.rot = var(s.startSpin, s.startSpinVariance);
    float endRot = var(s.endSpin, s.endSpinVariance);
    p.drot = (endRot - p.rot) * inv;
}

void ParticleEmitter::advance(float dt) {
    const EmitterSettings& s = _settings;
    bool emitting = s.duration < 0 || _elapsed < s.duration;
    if (emitting && s.emissionRate > 0) {
        float rate = 1.0f / s.emissionRate;
        if (_live < _particles.size()) _emitCounter += dt;
        while (_live < _particles.size() && _emitCounter > rate) {
            emitOne();
            _emitCounter -= rate;
        }
    }
    _elapsed += dt;
    // Settings in locals: the particle writes could otherwise alias them and force reloads.
    const float gx = s.gravity.x, gy = s.gravity.y;
    Particle* particles = _particles.data();
    size_t live = _live;
    for (size_t i = 0; i < live;) {
        Particle& p = particles[i];
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) {
            p = particles[--live];
            continue;
        }
        float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
        Vec2 radial = len > 0 ? Vec2{p.pos.x / len, p.pos.y / len} : Vec2{};
        Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
        radial = radial * p.radialAccel;
        p.dir.x += (radial.x + tangential.x + gx) * dt;
        p.dir.y += (radial.y + tangential.y + gy) * dt;
        p.pos.x += p.dir.x * dt;
        p.pos.y += p.dir.y * dt;
        p.r += p.dr * dt; p.g += p.dg * dt; p.b += p.db * dt; p.a += p.da * dt;
        p.size = std::max(0.0f, p.size + p.dsize * dt);
        p.rot += p.drot * dt;
        ++i;
    }
    _live = live;
    if (!emitting && _live == 0 && !_finished) {
        _finished = true;
        if (s.removeWhenFinished) removeFromParent();
    }
}

void ParticleEmitter::draw(DrawList& list, const Affine& world, float opacity) const {
    if (_texture == kNoTexture || _live == 0) return;
    Blend blend = _settings.additive ? Blend::Additive : Blend::Normal;
    static_assert(offsetof(Particle, a) == offsetof(Particle, r) + 3 * sizeof(float), "colorBytes reads r, g, b, a in a row");
    const Affine m = world;  // a copy: the vertex writes could alias the caller's transform
    Vertex* v = list.addQuads(_texture, blend, _live);
    for (const Particle *p = _particles.data(), *end = p + _live; p != end; ++p, v += 4) {
        float h = p->size * 0.5f;
        Vec2 c = m.apply(p->pos);
        // The particle's own square, turned by its spin, in the emitter's frame. Unturned
        // particles, the usual kind, skip the library's sine and cosine (exact at zero).
        float rad = -p->rot * float(std::numbers::pi) / 180.0f;
        float cs = h, sn = rad * h;
        if (rad != 0) {
            cs = std::cos(rad) * h;
            sn = std::sin(rad) * h;
        }
        Vec2 ex{m.a * cs + m.c * sn, m.b * cs + m.d * sn};
        Vec2 ey{-m.a * sn + m.c * cs, -m.b * sn + m.d * cs};
        uint32_t rgba = colorBytes(&p->r, opacity);
        DrawList::setVertex(v[0], c - ex - ey, rgba, 0, 1);
        DrawList::setVertex(v[1], c + ex - ey, rgba, 1, 1);
        DrawList::setVertex(v[2], c - ex + ey, rgba, 0, 0);
        DrawList::setVertex(v[3], c + ex + ey, rgba, 1, 0);
    }
}

}  // namespace engine
