// The mixer player on SDL's dummy audio driver: pause and resume keep the track's place, a new
// effect from the game stops the one before, effects are decoded once, a missing file is one
// warning and silence, no device means the dummy driver and one log line.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/GameApp.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/stage/Stage.h"
#include "sdl_support.h"

namespace {

using namespace std::chrono_literals;

// A 16-bit stereo WAV of a sine tone.
void writeTone(const std::string& file, double seconds, double hz) {
    const int rate = 44100;
    // Three seconds give 132300 frames of 4 bytes, so 529200 bytes of samples and a RIFF size of
    // 529236.
    const auto frames = uint32_t(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // The bytes go out in the machine's own order, which matches WAV's little-endian fields only
    // on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 44 bytes of header less 8, plus the samples.
    u32(36 + frames * 4);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(frames * 4);
    for (uint32_t i = 0; i < frames; ++i) {
        // At a peak of 8000, even three tones mixed at full volume reach 24000, inside the 16-bit
        // range.
        auto s = int16_t(8000 * std::sin(2 * M_PI * hz * i / rate));
        u16(uint16_t(s));
        u16(uint16_t(s));
    }
}

// Members are destroyed in reverse order, so `logged` outlives the stage, whose log sink writes to
// it through `this`. The tones last longer than the waits in the tests, so a sound that has
// stopped was stopped by a call and did not run out.
struct AudioTest : ::testing::Test {
    test::TempFolder assets{"sounds"};
    std::vector<std::string> logged;
    engine::Stage stage;
    AudioTest() {
        stage.context().assets.setRoot(assets.path.string());
        stage.context().log.setSink([this](const std::string& l) { logged.push_back(l); });
        writeTone(assets.file("music.wav"), 3.0, 220);
        writeTone(assets.file("a.wav"), 1.5, 440);
        writeTone(assets.file("b.wav"), 1.5, 660);
    }
    // Counts log lines that contain the text; a line holding it twice counts once.
    int countLogged(const std::string& text) const {
        return int(std::count_if(logged.begin(), logged.end(), [&](auto& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(AudioTest, PauseAndResumeContinueTheSameTrackWhereItWas) {
    engine::SdlAudioPlayer player(stage.context());
    ASSERT_TRUE(player.isOpen());
    player.playMusic("music.wav", false);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(player.isMusicPlaying());
    player.pauseMusic();
    double paused = player.musicPosition();
    EXPECT_GT(paused, 0.1);
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_TRUE(player.isMusicPaused());
    std::this_thread::sleep_for(300ms);
    // Had the track run on during the 300 ms wait, it would be about 0.3 s further, well outside
    // the tolerance.
    EXPECT_NEAR(player.musicPosition(), paused, 0.05);
    player.resumeMusic();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(player.isMusicPlaying());
    EXPECT_EQ(player.musicPath(), "music.wav");
    double resumed = player.musicPosition();
    // Paused near 0.3 s and played for 0.3 s more, the track stands near 0.6 s; one restarted from
    // zero would stand near 0.3 s and fail here.
    EXPECT_GT(resumed, paused + 0.1);
    EXPECT_LT(resumed, paused + 0.8);
    // A new track replaces it from its start; stop ends it.
    player.playMusic("a.wav", true);
    EXPECT_EQ(player.musicPath(), "a.wav");
    EXPECT_LT(player.musicPosition(), 0.1);
    player.stopMusic();
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_EQ(player.musicPath(), "");
}

TEST_F(AudioTest, EffectsPlayOnTheirOwnChannelsAndTheGamesNextEffectStopsTheLast) {
    engine::SdlAudioPlayer player(stage.context());
    ASSERT_TRUE(player.isOpen());
    player.playEffect("a.wav");
    player.playEffect("b.wav");
    player.playEffect("a.wav");
    // The player itself lets effects overlap, even two of the same file; stopping the previous one
    // happens only on the path through GameApp below.
    EXPECT_EQ(player.playingEffects(), 3);
    // Three plays of two files: the second play of a.wav reuses the decoded sound.
    EXPECT_EQ(player.cachedEffects(), 2u);
    player.stopAllEffects();
    EXPECT_EQ(player.playingEffects(), 0);

    GameApp app(stage, nullptr);
    // GameApp's static calls reach this player through the stage, so it must be set before the
    // first of them.
    stage.setAudioBackend(&player);
    GameApp::runAudioEffect("a.wav");
    EXPECT_TRUE(player.isEffectPlaying("a.wav"));
    GameApp::runAudioEffect("b.wav");
    EXPECT_FALSE(player.isEffectPlaying("a.wav"));
    EXPECT_TRUE(player.isEffectPlaying("b.wav"));
    EXPECT_EQ(player.playingEffects(), 1);
    // The stage outlives the local player and must not keep a pointer to it.
    stage.setAudioBackend(nullptr);
}

TEST_F(AudioTest, AMissingSoundIsOneWarningAndSilence) {
    engine::SdlAudioPlayer player(stage.context());
    for (int i = 0; i < 3; ++i) {
        player.playEffect("nowhere/click.mp3");
        player.playMusic("nowhere/song.mp3", true);
    }
    EXPECT_EQ(countLogged("nowhere/click.mp3"), 1);
    EXPECT_EQ(countLogged("nowhere/song.mp3"), 1);
    EXPECT_EQ(player.playingEffects(), 0);
    EXPECT_FALSE(player.isMusicPlaying());
    // A missing track also silences the one before it: the game asked for something else.
    player.playMusic("music.wav", true);
    player.playMusic("nowhere/song.mp3", true);
    EXPECT_FALSE(player.isMusicPlaying());
}

TEST_F(AudioTest, WithoutAnAudioDeviceItPlaysThroughTheDummyDriverAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the string getenv returned; afterwards `before` is only
    // tested for null.
    std::string saved = before ? before : "";
    // The driver name has to be in place before the player is built, since that is when the device
    // is opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        engine::SdlAudioPlayer player(stage.context());
        EXPECT_TRUE(player.isOpen());
        player.playEffect("a.wav");
        EXPECT_EQ(player.playingEffects(), 1);
    }
    EXPECT_EQ(countLogged("no audio device"), 1);
    // The environment belongs to the whole process, so later tests would inherit the bad driver
    // name. A variable that was unset is removed again, not left empty.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
