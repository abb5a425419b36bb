// The emitter steps and draws its particles four at a time and skips the work its particles do
// not need (no spin, no change of size, a plain transform). Whatever path it takes, every vertex
// must be what the plain particle-by-particle arithmetic below gives, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/fx/ParticleEmitter.h"
#include "test_support.h"

using namespace engine;

namespace {

// One particle at a time, in the order the emitter keeps them: a dead one's place goes to the last.
class ModelEmitter {
public:
    // The random source is taken by value, so the model draws from a copy and never disturbs the
    // stage's own.
    ModelEmitter(const EmitterSettings& s, Random random) : _s(s), _rnd(random) {}

    // The order of the steps is part of the result: emit, then age and remove, then move. A new
    // particle is therefore aged and moved by dt in the same call that emits it.
    void advance(float dt) {
        // A negative duration never ends. The time is compared before dt is added, so a step that
        // begins inside the duration still emits in full.
        const bool emitting = _s.duration < 0 || _elapsed < _s.duration;
        const size_t capacity = size_t(std::max(0, _s.capacity));
        if (emitting && _s.emissionRate > 0) {
            float rate = 1.0f / _s.emissionRate;
            // Time is saved up only while there is room, so a full emitter does not owe a burst
            // later. At 150 a second a particle is due every 0.0067 s: a first step of 0.0167 s
            // emits two and carries 0.0033 s over.
            if (_p.size() < capacity) _counter += dt;
            while (_p.size() < capacity && _counter > rate) {
                emit();
                _counter -= rate;
            }
        }
        _elapsed += dt;
        for (size_t i = 0; i < _p.size();) {
            float t = _p[i].timeLeft - dt;
            if (t <= 0) {
                // The index stays where it is, because the particle moved in from the end has not
                // been aged yet.
                _p[i] = _p.back();
                _p.pop_back();
                continue;
            }
            _p[i++].timeLeft = t;
        }
        for (P& p : _p) {
            float len = std::sqrt(p.x * p.x + p.y * p.y);
            // At the emitter's origin there is no outward direction; zero stands in for it, which
            // also avoids dividing by zero.
            float rx = len > 0 ? p.x / len : 0, ry = len > 0 ? p.y / len : 0;
            float tx = -ry * p.tangential, ty = rx * p.tangential;
            // Velocity changes first and the position then uses the new velocity. Swapping the two
            // would move every particle differently.
            p.dx += (rx * p.radial + tx + _s.gravity.x) * dt;
            p.dy += (ry * p.radial + ty + _s.gravity.y) * dt;
            p.x += p.dx * dt;
            p.y += p.dy * dt;
            for (int k = 0; k < 4; ++k) p.rgba[k] += p.drgba[k] * dt;
            float grown = p.size + p.dsize * dt;
            p.size = 0 < grown ? grown : 0;
            p.rot += p.drot * dt;
        }
    }

    std::vector<Vertex> draw(const Affine& m, float opacity) const {
        std::vector<Vertex> out;
        // Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128.
        auto byte = [](float c) { return uint8_t(int(std::min(1.0f, std::max(0.0f, c)) * 255.0f + 0.5f)); };
        for (const P& p : _p) {
            float h = p.size * 0.5f;
            float cx = m.a * p.x + m.c * p.y + m.tx, cy = m.b * p.x + m.d * p.y + m.ty;
            float rad = -p.rot * float(std::numbers::pi) / 180.0f;
            // With no rotation cosine is 1 and sine is 0, so this gives what the branch below
            // would, without the calls.
            float cs = h, sn = rad * h;
            if (rad != 0) {
                cs = std::cos(rad) * h;
                sn = std::sin(rad) * h;
            }
            // The ex pair is half the particle's side along its own x axis after the transform,
            // the ey pair the same along its y axis. The corners are the centre plus or minus
            // both.
            float exx = m.a * cs + m.c * sn, exy = m.b * cs + m.d * sn;
            float eyx = -m.a * sn + m.c * cs, eyy = -m.b * sn + m.d * cs;
            // The x axis part is applied to the centre first and the y axis part after it. Float
            // sums depend on their order, so regrouping them can change the last bit.
            float lx = cx - exx, rx = cx + exx, ly = cy - exy, ry = cy + exy;
            const float xs[4] = {lx - eyx, rx - eyx, lx + eyx, rx + eyx};
            const float ys[4] = {ly - eyy, ry - eyy, ly + eyy, ry + eyy};
            const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
            for (int c = 0; c < 4; ++c) {
                Vertex v{xs[c], ys[c], byte(p.rgba[0]), byte(p.rgba[1]), byte(p.rgba[2]), byte(p.rgba[3] * opacity),
                         us[c], vs[c]};
                out.push_back(v);
            }
        }
        return out;
    }

private:
    // drgba, dsize and drot are changes per second; timeLeft is in seconds.
    struct P {
        float x, y, dx, dy, radial, tangential, rgba[4], drgba[4], size, dsize, rot, drot, timeLeft;
    };
    // Every value takes its random number in a fixed order, and the emitter must draw in the same
    // one: a single extra or swapped draw changes all that follow. The braced lists below keep to
    // it, as their entries are evaluated from left to right.
    void emit() {
        auto var = [&](float v, float spread) { return v + spread * _rnd.symmetric(); };
        P p;
        p.timeLeft = std::max(0.0f, var(_s.life, _s.lifeVariance));
        p.x = _s.positionVariance.x * _rnd.symmetric();
        p.y = _s.positionVariance.y * _rnd.symmetric();
        float a = var(_s.angle, _s.angleVariance) * float(std::numbers::pi) / 180.0f;
        float sp = var(_s.speed, _s.speedVariance);
        p.dx = std::cos(a) * sp;
        p.dy = std::sin(a) * sp;
        p.radial = var(_s.radialAccel, _s.radialAccelVariance);
        p.tangential = var(_s.tangentialAccel, _s.tangentialAccelVariance);
        const Color &c0 = _s.startColor, &v0 = _s.startColorVariance, &c1 = _s.endColor, &v1 = _s.endColorVariance;
        float start[4] = {var(c0.r, v0.r), var(c0.g, v0.g), var(c0.b, v0.b), var(c0.a, v0.a)};
        float end[4] = {var(c1.r, v1.r), var(c1.g, v1.g), var(c1.b, v1.b), var(c1.a, v1.a)};
        // A particle with no life gets no change at all instead of a division by zero; the ageing
        // step removes it in the same advance.
        float inv = p.timeLeft > 0 ? 1.0f / p.timeLeft : 0.0f;
        for (int k = 0; k < 4; ++k) {
            p.rgba[k] = clamp01(start[k]);
            // Both ends are clamped before the rate is taken. From 1 to 0.2 over 0.5 s is -1.6 a
            // second.
            p.drgba[k] = (clamp01(end[k]) - p.rgba[k]) * inv;
        }
        p.size = std::max(0.0f, var(_s.startSize, _s.startSizeVariance));
        // A negative end size means the size stays as it started, and then no random number is
        // drawn. Otherwise one is used up even though the spread is 0.
        float endSize = _s.endSize < 0 ? p.size : std::max(0.0f, var(_s.endSize, 0));
        p.dsize = (endSize - p.size) * inv;
        p.rot = var(_s.startSpin, _s.startSpinVariance);
        p.drot = (var(_s.endSpin, _s.endSpinVariance) - p.rot) * inv;
        _p.push_back(p);
    }
    EmitterSettings _s;
    Random _rnd;
    std::vector<P> _p;
    float _counter = 0, _elapsed = 0;
};

EmitterSettings sparks() {
    EmitterSettings s;
    s.capacity = 61;  // groups of four and an odd one
    s.angleVariance = 360;
    s.speed = 300;
    s.speedVariance = 300;
    s.radialAccel = -120;
    s.tangentialAccel = 30;
    s.life = 0.6f;
    s.lifeVariance = 0.4f;  // deaths in every frame once full
    s.startColor = {0.5f, 0.5f, 0.5f, 1};
    s.startColorVariance = {0.5f, 0.5f, 0.5f, 1};
    s.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
    s.endColorVariance = {0.1f, 0.1f, 0.1f, 0.2f};
    s.startSize = 15;
    s.startSizeVariance = 30;
    s.emissionRate = 150;
    s.additive = true;
    s.texture = "bench/missing.png";
    return s;
}

TEST(ParticleModel, EveryVertexIsTheParticleByParticleResult) {
    struct Case {
        const char* name;
        void (*change)(EmitterSettings&);
        Affine world;
        float opacity;
    };
    const Affine plain{2, 0, 0, 2, 400, 240};
    const Affine turned{0.8f, 0.6f, -0.6f, 0.8f, 100, 50};
    const Case cases[] = {
        {"sparks", [](EmitterSettings&) {}, plain, 1},
        {"sparks under a turned parent, faded", [](EmitterSettings&) {}, turned, 0.4f},
        {"sparks mirrored", [](EmitterSettings&) {}, Affine{-1.5f, 0, 0, 1, 300, 100}, 1},
        {"spinning, one colour",
         [](EmitterSettings& s) {
             s.startSpinVariance = s.endSpinVariance = 180;
             s.startColor = s.endColor = {1, 1, 1, 0.9f};
             s.startColorVariance = s.endColorVariance = {0, 0, 0, 0.1f};
         },
         plain, 1},
        {"spinning from a standstill", [](EmitterSettings& s) { s.endSpin = 90; }, turned, 1},
        {"growing and shrinking",
         [](EmitterSettings& s) {
             s.endSize = 4;
             s.gravity = {0, -40};
         },
         plain, 0.7f},
        {"a few, all of them at once",
         [](EmitterSettings& s) {
             // At 1000 a second the first step has time for 16 particles, so the capacity of 3 is
             // what stops it.
             s.capacity = 3;
             s.duration = 0.05f;
             s.emissionRate = 1000;
         },
         plain, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StageFixture f;
        EmitterSettings s = sparks();
        c.change(s);
        // The model copies the random source before the emitter is made, so whatever create()
        // draws cannot shift the model's numbers.
        ModelEmitter model(s, f.stage.context().sparks);
        auto e = ParticleEmitter::create(f.stage.context(), s);
        size_t mostAlive = 0;
        for (int frame = 0; frame < 90; ++frame) {
            e->advance(1.0f / 60);
            model.advance(1.0f / 60);
            DrawList list;
            e->draw(list, c.world, c.opacity);
            const std::vector<Vertex> want = model.draw(c.world, c.opacity);
            // Stops the test on a different count, which keeps the indexing below within both
            // lists.
            ASSERT_EQ(list.vertexCount(), want.size()) << "frame " << frame;
            mostAlive = std::max(mostAlive, want.size() / 4);
            for (size_t i = 0; i < want.size(); ++i) {
                const Vertex &got = list.vertices()[i], &w = want[i];
                // Compared with ==, without a tolerance, since the arithmetic has to agree
                // exactly.
                ASSERT_TRUE(got.x == w.x && got.y == w.y && got.u == w.u && got.v == w.v)
                    << "frame " << frame << " vertex " << i << ": " << got.x << "," << got.y << " against " << w.x << "," << w.y;
                ASSERT_TRUE(got.r == w.r && got.g == w.g && got.b == w.b && got.a == w.a) << "frame " << frame << " vertex " << i;
            }
        }
        // Shows that the run did fill the emitter: for the sparks 61, fifteen groups of four and
        // one left over.
        EXPECT_EQ(mostAlive, size_t(s.capacity));
    }
}

}  // namespace
