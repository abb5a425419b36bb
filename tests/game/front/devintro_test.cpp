#include "../GameFixture.h"
#include "engine/fx/ParticleEmitter.h"

namespace {

class DevIntroSceneTest : public test::GameFixture {
protected:
    double handOverTime() const { return timeOf("scene MenuScene"); }

    // The timeline from the scene's start; the sound switch only decides whether the jingle sounds.
    void checkTimeline(bool soundOn) {
        GameApp::setMusic(soundOn);
        trace.clear();
        open(SceneId::DevIntro);
        EXPECT_EQ(traced("host hideAdMod").size(), 1u);
        auto logos = nodesShowing("Intro/introdev/bglogo.png");
        ASSERT_EQ(logos.size(), 1u);
        engine::Node* logo = logos[0];
        EXPECT_EQ(logo->zOrder(), -1);
        engine::Rect box = logo->worldBoundingBox();
        EXPECT_FLOAT_EQ(box.x + box.width / 2, 400);
        EXPECT_FLOAT_EQ(box.y + box.height / 2, 240);

        struct Sample {
            double at;
            int low, high;
        };
        // Fade in over the first second, hold, fade out over the third.
        const Sample samples[] = {{0.0, 0, 0},     {0.5, 120, 135}, {1.0, 255, 255}, {1.5, 255, 255},
                                  {2.0, 255, 255}, {2.5, 120, 135}, {3.0, 0, 0}};
        double now = 0;
        for (const Sample& s : samples) {
            seconds(s.at - now);
            now = s.at;
            EXPECT_GE(logo->opacity(), s.low) << s.at;
            EXPECT_LE(logo->opacity(), s.high) << s.at;
        }

        // The jingle is an effect at 1 s, and only with the sound on; the timing never changes.
        EXPECT_NEAR(timeOf("effect stopall"), 1.0, 0.02);
        EXPECT_EQ(traced("effect play Intro/introdev/music.mp3").size(), soundOn ? 1u : 0u);
        if (soundOn) {
            EXPECT_NEAR(timeOf("effect play Intro/introdev/music.mp3"), 1.0, 0.02);
        }
        EXPECT_NEAR(handOverTime(), 3.0, 0.02);
        EXPECT_EQ(runningScene(), "MenuScene");
        // No music of its own: the first track is the menu's, once the menu has taken over.
        double music = timeOf("music play");
        EXPECT_TRUE(music < 0 || music >= handOverTime()) << music;
    }
};

TEST_F(DevIntroSceneTest, TimelineWithSoundOn) { checkTimeline(true); }
TEST_F(DevIntroSceneTest, TimelineWithSoundOffIsSilentButUnchanged) { checkTimeline(false); }

TEST_F(DevIntroSceneTest, SparkleRunsAtItsRateInFrontOfTheLogo) {
    open(SceneId::DevIntro);
    auto emitters = findNodes([](engine::Node* n) { return dynamic_cast<engine::ParticleEmitter*>(n) != nullptr; });
    ASSERT_EQ(emitters.size(), 1u);
    auto* sparkle = static_cast<engine::ParticleEmitter*>(emitters[0]);
    EXPECT_EQ(sparkle->zOrder(), 10);
    EXPECT_EQ(sparkle->position(), (engine::Vec2{400, 240}));
    EXPECT_EQ(sparkle->settings().texture, "test.png");
    EXPECT_TRUE(sparkle->settings().additive);
    // 500 particles over a life of 4 s: 125 a second, and none dies before 3 s.
    seconds(1);
    EXPECT_NEAR(double(sparkle->liveCount()), 125, 3);
    seconds(1.5);
    EXPECT_NEAR(double(sparkle->liveCount()), 312, 5);
}

TEST_F(DevIntroSceneTest, BackKeyDoesNothing) {
    open(SceneId::DevIntro);
    seconds(0.5);
    back();
    seconds(0.5);
    EXPECT_EQ(runningScene(), "DevIntroScene");
    EXPECT_FALSE(stage.hasEnded());
}

}  // namespace
