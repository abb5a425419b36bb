/*
 * Plays blinks and talking on a shop rig frame by frame and measures when the eye and the mouth
 * change. SetUp puts a new rig on a running layer, because the changes need frames to advance. The
 * mouth tests sample the picture once a frame and compare the times with a tenth-of-a-second
 * rhythm, while the praise test feeds chosen random numbers and reads the voice from the trace.
 */
#include <map>

#include "CharacterFixture.h"
#include "character/BlinkTalk.h"
#include "character/MommyRig.h"

namespace {

class BlinkTalkTest : public test::CharacterFixture {
protected:
    void SetUp() override {
        layer = runBareLayer();
        rig = character::buildMommy(*layer, character::RigVariant::Shop);
    }
    // The mouth's picture changes over `s` seconds, as (time since start, file).
    std::vector<std::pair<double, std::string>> mouthChanges(double s, double from = 0) {
        std::vector<std::pair<double, std::string>> out;
        std::string last = "";
        double t = from;
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            // The picture is read before the frame runs, so a mouth opened just before the call is
            // recorded at `from` itself.
            if (rig.mouth->shownFile() != last) out.push_back({t, last = rig.mouth->shownFile()});
            frames(1);
            t += 1.0 / 60;
        }
        return out;
    }
    engine::Layer* layer = nullptr;
    character::MommyRig rig;
};

TEST_F(BlinkTalkTest, EyeStaysShutForTheSceneTime) {
    for (float closed : {character::kMenuBlink.closed, character::kShopBlink.closed}) {
        character::blink(*layer, *rig.eye, closed);
        EXPECT_FALSE(rig.eye->isVisible());
        // For 0.8 s this looks at 0.77 s and then at 0.82 s, on either side of the reopening.
        seconds(closed - 0.03);
        EXPECT_FALSE(rig.eye->isVisible()) << closed;
        seconds(0.05);
        EXPECT_TRUE(rig.eye->isVisible()) << closed;
    }
    EXPECT_FLOAT_EQ(character::kMenuBlink.closed, 0.8f);
    EXPECT_FLOAT_EQ(character::kFoodMarketBlink.closed, 0.8f);
    EXPECT_FLOAT_EQ(character::kShopBlink.closed, 1.0f);
    EXPECT_FLOAT_EQ(character::kShopBlink.interval, 5.0f);
}

TEST_F(BlinkTalkTest, MouthOpensThreeTimesInHalfASecondAndEndsAtRest) {
    character::talk(*rig.mouth);
    auto changes = mouthChanges(0.7);
    const char* open = "character/miengnoi.png";
    const char* rest = "character/miengbt.png";
    const char* want[] = {open, rest, open, rest, open, rest};
    ASSERT_EQ(changes.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(changes[i].second, want[i]) << i;
        // Changes are due at 0, 0.1 and so on to 0.5 s; the tolerance is a frame and a half, 0.025
        // s, as sampling sees them by whole frames.
        EXPECT_NEAR(changes[i].first, 0.1 * double(i), 1.5 / 60) << i;
    }
}

TEST_F(BlinkTalkTest, OverlappingTalksBothRunToTheirEnds) {
    character::talk(*rig.mouth);
    seconds(0.25);
    character::talk(*rig.mouth);
    // The second talk starts at 0.25 s and lasts 0.5 s, so it ends at 0.75 s; sampling goes on to
    // 0.85 s.
    auto changes = mouthChanges(0.6, 0.25);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().second, "character/miengbt.png");
    EXPECT_NEAR(changes.back().first, 0.75, 1.5 / 60);  // the later talk's end
    EXPECT_EQ(rig.mouth->actionCount(), 0u);
}

TEST_F(BlinkTalkTest, PraiseVoiceBandsByRModHundred) {
    struct Case {
        uint32_t r;
        const char* voice;
    };
    const Case cases[] = {{99, "amthanh/mom/good.mp3"},         {76, "amthanh/mom/good.mp3"},
                          {75, "amthanh/mom/goodchoice.mp3"},   {51, "amthanh/mom/goodchoice.mp3"},
                          {50, "amthanh/mom/great.mp3"},        {26, "amthanh/mom/great.mp3"},
                          {25, "amthanh/mom/ilikeit.mp3"},      {0, "amthanh/mom/ilikeit.mp3"},
                          {4294967295u, "amthanh/mom/good.mp3"}};  // 4294967295 % 100 is 95

    std::vector<uint32_t> fed;
    // For the largest value the sum wraps: 4294967295 + 100 becomes 99, in the same band as 95.
    for (const Case& c : cases) fed.push_back(c.r + 100);  // only r % 100 counts
    stage.random().feed(fed);
    for (const Case& c : cases) {
        EXPECT_STREQ(character::praiseVoice(c.r), c.voice) << c.r;
        trace.clear();
        character::praiseAndTalk(*rig.mouth);
        EXPECT_EQ(traced("effect play"), std::vector<std::string>{std::string("effect play ") + c.voice}) << c.r;
        EXPECT_EQ(rig.mouth->shownFile(), "character/miengnoi.png");
    }

    std::map<std::string, int> counts;
    // The bands are 76 to 99, 51 to 75, 26 to 50 and 0 to 25, hence 24, 25, 25 and 26.
    for (uint32_t r = 0; r < 100; ++r) ++counts[character::praiseVoice(r)];
    EXPECT_EQ(counts["amthanh/mom/good.mp3"], 24);
    EXPECT_EQ(counts["amthanh/mom/goodchoice.mp3"], 25);
    EXPECT_EQ(counts["amthanh/mom/great.mp3"], 25);
    EXPECT_EQ(counts["amthanh/mom/ilikeit.mp3"], 26);
}

TEST_F(BlinkTalkTest, TalkMovesTheMouthWithSoundOff) {
    GameApp::setMusic(false);
    character::praiseAndTalk(*rig.mouth);
    EXPECT_FALSE(wasTraced("effect play"));
    auto changes = mouthChanges(0.6);
    EXPECT_EQ(changes.size(), 6u);
}

}  // namespace
