// The game's real sounds through the mixer: every MP3 the game names decodes to a sensible
// length, and the five music loops play three times in a row without a gap or a jump at the
// seams (measured on the samples SDL's disk driver writes). Loudness, peaks and the voices'
// margin over the music are measured by tests/content/check_sound_levels.py.
#include <SDL_mixer.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/stage/Stage.h"
#include "sdl_support.h"

namespace {

const char* const kLoops[] = {"amthanh/gamebg.mp3", "amthanh/bgs/scene-1.mp3", "amthanh/bgs/scene-2.mp3",
                              "amthanh/bgs/scene-3.mp3", "amthanh/bgs/scene-4.mp3"};
// The soft clicks are meant to be short; every other sound lasts at least a tenth of a second.
struct ShortestLength {
    const char* path;
    double seconds;
};
constexpr ShortestLength kShortSounds[] = {{"amthanh/buttonclick.mp3", 0.02}, {"sounds/home/category_selection_1.mp3", 0.02}};
constexpr double kShortest = 0.1, kLongest = 70;  // the loops last a minute and more
constexpr int kRate = 44100;
constexpr double kSoundLimit = 0.01 * 32768;     // -40 dBFS: where sound starts
constexpr double kSilenceLimit = 0.001 * 32768;  // -60 dBFS: silence
constexpr int kSeamWindow = 2048;

// Interleaved stereo 16-bit samples, as the mixer plays them.
using Samples = std::vector<int16_t>;

std::vector<std::string> namedSounds(const engine::Assets& assets, std::vector<std::string>& missing) {
    std::ifstream list(TOVALUNE_ASSET_LIST);
    std::vector<std::string> present;
    for (std::string line; std::getline(list, line);) {
        if (line.size() < 4 || line.compare(line.size() - 4, 4, ".mp3") != 0) continue;
        (assets.exists(line) ? present : missing).push_back(line);
    }
    return present;
}

void reportMissing(const std::vector<std::string>& missing) {
    for (auto& m : missing) std::cout << "skipped, not in assets yet: " << m << "\n";
}

// Decodes through the mixer's chunk loader, as the player does for effects.
bool decode(const engine::Assets& assets, const std::string& path, Samples& out) {
    Mix_Chunk* c = Mix_LoadWAV(assets.path(path).c_str());
    if (!c) return false;
    out.assign(reinterpret_cast<const int16_t*>(c->abuf), reinterpret_cast<const int16_t*>(c->abuf) + c->alen / 2);
    Mix_FreeChunk(c);
    return true;
}

struct SoundsTest : ::testing::Test {
    engine::Stage stage;
    SoundsTest() { stage.context().assets.setRoot(TOVALUNE_ASSETS); }
};

TEST_F(SoundsTest, EveryNamedSoundDecodesToASensibleLength) {
    std::vector<std::string> missing;
    auto sounds = namedSounds(stage.context().assets, missing);
    reportMissing(missing);
    if (sounds.empty()) GTEST_SKIP() << "no sounds in assets yet";
    engine::SdlAudioPlayer player(stage.context());  // opens the mixer as the game does
    ASSERT_TRUE(player.isOpen());
    for (auto& path : sounds) {
        Samples s;
        ASSERT_TRUE(decode(stage.context().assets, path, s)) << path << ": " << Mix_GetError();
        double seconds = double(s.size()) / 2 / kRate;
        double shortest = kShortest;
        for (const ShortestLength& l : kShortSounds)
            if (path == l.path) shortest = l.seconds;
        EXPECT_GE(seconds, shortest) << path;
        EXPECT_LE(seconds, kLongest) << path;
        Mix_Music* m = Mix_LoadMUS(stage.context().assets.path(path).c_str());
        ASSERT_NE(m, nullptr) << path << ": " << Mix_GetError();
        EXPECT_NEAR(Mix_MusicDuration(m), seconds, 0.05) << path;
        Mix_FreeMusic(m);
    }
}

// The first frame at or above -40 dBFS in interleaved stereo samples, or their frame count.
size_t firstSound(const int16_t* s, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (std::abs(s[i]) >= kSoundLimit) return i / 2;
    return count / 2;
}

// Where the disk driver's file first has sound, or nothing yet. The driver writes silence for
// as long as the music takes to open, so the loop starts at a different place on each machine.
std::optional<size_t> firstSoundInFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    Samples chunk(1 << 15);
    for (size_t frames = 0;;) {
        in.read(reinterpret_cast<char*>(chunk.data()), std::streamsize(chunk.size() * 2));
        const size_t got = size_t(in.gcount()) / 4 * 2;
        if (got == 0) return std::nullopt;
        const size_t at = firstSound(chunk.data(), got);
        if (at < got / 2) return frames + at;
        frames += got / 2;
    }
}

// The output of the player looping `path` on SDL's disk driver, holding at least `frames`
// from the music's first sound on.
Samples renderLoop(engine::Context& context, const std::string& path, size_t frames, const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        engine::SdlAudioPlayer player(context);
        player.playMusic(path, true);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto enough = [&] {
            const size_t written = std::filesystem::file_size(file) / 4;
            if (written < frames) return false;
            const std::optional<size_t> start = firstSoundInFile(file);
            return start && written >= *start + frames;
        };
        while (!enough() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        player.stopMusic();
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(file, std::ios::binary);
    Samples out(std::filesystem::file_size(file) / 2);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size() * 2));
    return out;
}

TEST_F(SoundsTest, MusicLoopsPlayThreeTimesWithoutAGapOrAJumpAtTheSeams) {
    test::TempFolder dir("seams");
    int tested = 0;
    for (const char* loop : kLoops) {
        SCOPED_TRACE(loop);
        if (!stage.context().assets.exists(loop)) {
            std::cout << "skipped, not in assets yet: " << loop << "\n";
            continue;
        }
        Samples one;
        {
            engine::SdlAudioPlayer player(stage.context());
            ASSERT_TRUE(decode(stage.context().assets, loop, one));
        }
        const size_t n = one.size() / 2;
        Samples out =
            renderLoop(stage.context(), loop, 3 * n + kRate, dir.file(std::string("out") + std::to_string(tested) + ".raw"));
        ++tested;
        // Where the loop starts in the output: its first sound against the decoded first sound.
        size_t srcFirst = firstSound(one.data(), one.size()), outFirst = firstSound(out.data(), out.size());
        ASSERT_GE(outFirst, srcFirst);
        const size_t origin = outFirst - srcFirst;
        ASSERT_GE(out.size() / 2, origin + 3 * n);
        // Three passes end to end, sample for sample: nothing inserted or dropped at a seam.
        int mismatch = 0;
        for (size_t f = 0; f < 3 * n; f += 7)
            for (int c = 0; c < 2; ++c) mismatch = std::max(mismatch, std::abs(out[(origin + f) * 2 + c] - one[(f % n) * 2 + c]));
        EXPECT_LE(mismatch, 2);
        for (size_t seam : {origin + n, origin + 2 * n}) {
            auto at = [&](size_t frame, int c) { return int(out[frame * 2 + c]); };
            int step = 0, near = 0, bend = 0, nearBend = 0;
            for (int c = 0; c < 2; ++c) {
                step = std::max(step, std::abs(at(seam, c) - at(seam - 1, c)));
                for (size_t i : {seam, seam + 1}) bend = std::max(bend, std::abs(at(i, c) - 2 * at(i - 1, c) + at(i - 2, c)));
                for (size_t i = seam - kSeamWindow; i < seam + kSeamWindow; ++i) {
                    if (i != seam) near = std::max(near, std::abs(at(i, c) - at(i - 1, c)));
                    if (i != seam && i != seam + 1)
                        nearBend = std::max(nearBend, std::abs(at(i, c) - 2 * at(i - 1, c) + at(i - 2, c)));
                }
            }
            auto quiet = [&](size_t i) { return std::abs(at(i, 0)) < kSilenceLimit && std::abs(at(i, 1)) < kSilenceLimit; };
            size_t run = 0;
            for (size_t i = seam - 1; i > 0 && quiet(i); --i) ++run;
            for (size_t i = seam; i < out.size() / 2 && quiet(i); ++i) ++run;
            EXPECT_LE(run * 1000.0 / kRate, 1.0) << "ms of silence at the seam at " << seam - origin;
            EXPECT_LE(step, near) << "the step across the seam is the largest around it";
            EXPECT_LE(bend, nearBend) << "the bend across the seam is the largest around it";
        }
    }
    if (tested == 0) GTEST_SKIP() << "no music loops in assets yet";
}

}  // namespace
