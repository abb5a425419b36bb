/*
 * Checks the app's launch, stored settings, sound switch, background and foreground handling, and
 * alert answers on a headless session. The tests drive GameApp through its static calls or the
 * fixture's app, then read the result from the recording audio player, the stage and the trace.
 * Each test gets a new fixture, so the sound switch and map number start from their defaults.
 */
#include "GameFixture.h"
#include "app/StoredKeys.h"

namespace {

class GameAppTest : public test::GameFixture {};

TEST_F(GameAppTest, LaunchAlwaysStoresMapNumberZero) {
    // Neither this 3 nor the default of 1 can give the 0 read below, so it has to come from
    // launch().
    stage.settings().setInt(keys::kMapNumber, 3);
    launch();
    EXPECT_EQ(GameApp::getScene(), 0);
    EXPECT_EQ(stage.view().title, "My Game");
    EXPECT_DOUBLE_EQ(stage.view().frameInterval, 1.0 / 60);
}

TEST_F(GameAppTest, FreshStoreReadsItsDefaults) {
    // Read without launch(), which would store 0 and hide the default.
    EXPECT_EQ(GameApp::getScene(), 1);
    EXPECT_TRUE(GameApp::isMusicOn());
}

TEST_F(GameAppTest, SwitchOffSilencesStartsButNotStops) {
    GameApp::runBackgroundMusic("amthanh/gamebg.mp3", true);
    GameApp::setMusic(false);
    GameApp::runAudioEffect("amthanh/buttonclick.mp3");
    GameApp::runBackgroundMusic("amthanh/bgs/scene-1.mp3", true);
    EXPECT_EQ(audio.music, "amthanh/gamebg.mp3");  // the playing track is left alone
    EXPECT_EQ(traced("effect play"), std::vector<std::string>{});
    EXPECT_EQ(traced("effect stopall").size(), 1u);  // but the effects were still stopped
    GameApp::stopBackgroundMusic();
    EXPECT_FALSE(audio.playing);
}

TEST_F(GameAppTest, EachStartCutsOffWhatPlayedOnItsChannel) {
    GameApp::runBackgroundMusic("amthanh/gamebg.mp3", true);
    GameApp::runBackgroundMusic("amthanh/Home/HiwelcometoTovalune.mp3", false);  // a voice ends the track
    GameApp::runAudioEffect("amthanh/buttonclick.mp3");
    GameApp::runAudioEffect("sounds/home/category_selection_1.mp3");  // the second effect cuts the first
    seconds(1);
    // An empty text matches every trace line, so this pins the whole sequence: an extra or
    // reordered line fails too.
    EXPECT_EQ(traced(""),
              (std::vector<std::string>{
                  "music play amthanh/gamebg.mp3 loop", "music play amthanh/Home/HiwelcometoTovalune.mp3 once", "effect stopall",
                  "effect play amthanh/buttonclick.mp3", "effect stopall", "effect play sounds/home/category_selection_1.mp3"}));
    EXPECT_EQ(audio.music, "amthanh/Home/HiwelcometoTovalune.mp3");  // the track does not come back
    EXPECT_FALSE(audio.musicLoop);
}

TEST_F(GameAppTest, BackgroundPausesAndForegroundResumesOnlyWithSoundOn) {
    GameApp::runBackgroundMusic("amthanh/gamebg.mp3", true);
    app.onBackground();
    EXPECT_FALSE(stage.isLoopRunning());
    app.onForeground();
    EXPECT_TRUE(stage.isLoopRunning());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(traced("music play").size(), 1u);  // continued, not started over

    GameApp::setMusic(false);
    app.onBackground();
    app.onForeground();
    EXPECT_TRUE(stage.isLoopRunning());
    // The switch alone leaves a playing track running, so the silence here comes from the pause
    // not being undone.
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(GameAppTest, AlertAnswers) {
    struct Case {
        int dialog, button;
        bool clicks, ends;
    };
    // All rows share one stage, so the row that ends it comes last.
    for (Case c : {Case{11, 1, true, false}, Case{5, 2, false, false}, Case{11, 2, true, true}}) {
        // Without this, the click of the first row would still be found in the second.
        trace.clear();
        app.alertViewPressed(c.dialog, c.button);
        EXPECT_EQ(wasTraced("effect play sounds/home/category_selection_1.mp3"), c.clicks) << c.dialog << c.button;
        EXPECT_EQ(stage.hasEnded(), c.ends) << c.dialog << c.button;
    }
}

TEST_F(GameAppTest, AlertStillEndsWithSoundOff) {
    GameApp::setMusic(false);
    app.alertViewPressed(11, 2);
    EXPECT_FALSE(wasTraced("effect play"));
    EXPECT_TRUE(stage.hasEnded());
}

}  // namespace
