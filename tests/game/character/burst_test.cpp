#include "CharacterFixture.h"
#include "character/CelebrationBurst.h"

namespace {

class BurstTest : public test::CharacterFixture {
protected:
    size_t burstsShowing() {
        return findNodes([](engine::Node* n) { return std::string(n->typeName()) == "Emitter"; }).size();
    }
    engine::ParticleEmitter* startBurst(engine::Layer& layer) {
        auto burst = character::makeCelebrationBurst(layer);
        burst->setPosition(500, 160);
        return layer.add(std::move(burst), 35);
    }
};

TEST_F(BurstTest, GoneSevenTenthsOfASecondAfterItWasMade) {
    auto* layer = runBareLayer();
    auto* burst = startBurst(*layer);
    seconds(0.68);
    ASSERT_EQ(burstsShowing(), 1u);
    // About 87 sparks at 125 a second, none of them old enough to have died yet.
    EXPECT_GE(burst->liveCount(), 80u);
    EXPECT_LE(burst->liveCount(), 88u);
    seconds(0.04);
    EXPECT_EQ(burstsShowing(), 0u);
}

TEST_F(BurstTest, TwoBurstsEachKeepTheirOwnClock) {
    auto* layer = runBareLayer();
    startBurst(*layer);
    seconds(0.3);
    startBurst(*layer);
    EXPECT_EQ(burstsShowing(), 2u);
    seconds(0.42);  // 0.72 s after the first
    EXPECT_EQ(burstsShowing(), 1u);
    seconds(0.26);  // 0.98 s after the first, 0.68 s after the second
    EXPECT_EQ(burstsShowing(), 1u);
    seconds(0.04);
    EXPECT_EQ(burstsShowing(), 0u);
}

TEST_F(BurstTest, ReplacedSceneTakesAPendingBurstWithIt) {
    auto* layer = runBareLayer();
    startBurst(*layer);
    seconds(0.2);
    auto next = engine::Scene::create(stage.context());
    next->add(std::make_unique<engine::Layer>());
    stage.replaceScene(std::move(next), 0);
    seconds(1.0);  // the old removal never runs on freed nodes (the sanitizer build would see it)
    EXPECT_EQ(burstsShowing(), 0u);
}

}  // namespace
