/*
 * Runs a ParticleEmitter without a screen and checks the vertices it puts into a DrawList. Both
 * tests start from one settings helper whose burst fills the whole capacity in the first
 * advance(), so the number of living particles is known from then on. After that advance() has
 * moved and aged them, draw() adds one quad of four vertices for each living particle, and the
 * tests read those back directly.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleEmitter.h"
#include "test_support.h"

using namespace engine;

namespace {

// 1000 a second over 0.05 s would be 50 births, more than any `count` used here, so the capacity
// alone decides how many particles there are.
EmitterSettings still(int count, float spin) {
    EmitterSettings s;
    s.capacity = count;
    s.duration = 0.05f;  // all of them in the first step, none after
    s.speed = 0;
    s.life = 1;
    s.emissionRate = 1000;
    s.startSize = 10;
    s.startSpin = s.endSpin = spin;
    s.startColor = s.endColor = {1, 0, 0.5f, 1};
    s.texture = "bench/missing.png";
    return s;
}

TEST(ParticleEmitter, DrawsEveryLivingParticleAsItsTurnedSquare) {
    test::StageFixture f;
    // 7 and 5 particles: whole groups of four and the odd ones after them.
    struct Case {
        int count;
        float spin;
        Vec2 corners[4];
    };
    // Size 10 puts the corners 5 from the centre, in the order lower left, lower right, upper
    // left, upper right. A clockwise quarter turn takes (x, y) to (y, -x), so the first corner
    // (-5, -5) lands on (-5, 5).
    const Case cases[] = {
        {7, 0, {{-5, -5}, {5, -5}, {-5, 5}, {5, 5}}}, {5, 90, {{-5, 5}, {-5, -5}, {5, 5}, {5, -5}}},  // a quarter turn clockwise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto e = ParticleEmitter::create(f.stage.context(), still(c.count, c.spin));
        e->advance(0.1f);
        ASSERT_EQ(e->liveCount(), size_t(c.count));
        DrawList list;
        e->draw(list, Affine{1, 0, 0, 1, 100, 50}, 0.5f);
        ASSERT_EQ(list.quadCount(), size_t(c.count));
        ASSERT_EQ(list.batches().size(), 1u);
        for (size_t q = 0; q < list.quadCount(); ++q) {
            for (int k = 0; k < 4; ++k) {
                const Vertex& v = list.vertices()[q * 4 + size_t(k)];
                EXPECT_NEAR(v.x, 100 + c.corners[k].x, 1e-4);
                EXPECT_NEAR(v.y, 50 + c.corners[k].y, 1e-4);
                EXPECT_EQ(v.r, 255);
                EXPECT_EQ(v.g, 0);
                EXPECT_EQ(v.b, 128);
                EXPECT_EQ(v.a, 128);  // opacity 0.5
            }
        }
    }
}

TEST(ParticleEmitter, ParticlesOfDifferentLivesDieAndTheEmitterFinishes) {
    test::StageFixture f;
    EmitterSettings s = still(9, 0);
    s.lifeVariance = 0.9f;
    s.speed = 40;
    s.angleVariance = 180;
    auto e = ParticleEmitter::create(f.stage.context(), s);
    e->advance(0.05f);
    ASSERT_EQ(e->liveCount(), 9u);
    size_t before = 9;
    for (int i = 0; i < 120 && e->liveCount() > 0; ++i) {
        e->advance(1.0f / 60);
        // The emission time is over, so the count can only fall.
        EXPECT_LE(e->liveCount(), before);
        before = e->liveCount();
        DrawList list;
        e->draw(list, Affine{}, 1);
        EXPECT_EQ(list.quadCount(), e->liveCount());
        // Nobody moves faster than the fastest start: the survivors are the ones drawn.
        for (size_t v = 0; v < list.vertexCount(); ++v) {
            // Two seconds at speed 40 make 80; the 6 covers the 5 from a quad's centre to its
            // side.
            EXPECT_LT(std::abs(list.vertices()[v].x), 40 * 2.0f + 6);
            EXPECT_LT(std::abs(list.vertices()[v].y), 40 * 2.0f + 6);
        }
    }
    EXPECT_EQ(e->liveCount(), 0u);
    EXPECT_TRUE(e->finished());
}

}  // namespace
