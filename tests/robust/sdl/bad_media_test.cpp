// Pictures and sounds that are missing, cut short, garbled or absurd: one warning each, a
// placeholder or silence, and no allocation the size of what a header claims.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/render/Preloader.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/stage/Stage.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SoundFiles.h"
#include "engine/sdl/SdlRenderer.h"

namespace fs = std::filesystem;

namespace {

// Waits for a check run in a forked child, which exits with 0 when every condition held and
// otherwise with the number of the first that failed; `why` says what each number means.
void expectChildPassed(pid_t child, std::initializer_list<std::pair<int, const char*>> why) {
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    const int code = WEXITSTATUS(status);
    std::string what = "exit status " + std::to_string(code);
    for (const auto& [number, text] : why)
        if (number == code) what = text;
    EXPECT_EQ(code, 0) << what;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct BadMedia : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("tovalune-badmedia-" + std::to_string(::getpid()));
    std::vector<std::string> warnings;
    engine::Stage stage;
    BadMedia() {
        fs::remove_all(root);
        fs::create_directories(root);
        stage.context().assets.setRoot(root.string());
        stage.context().log.setSink([this](const std::string& l) {
            if (l.rfind("warning:", 0) == 0) warnings.push_back(l);
        });
    }
    ~BadMedia() override { fs::remove_all(root); }
    void put(const std::string& name, const std::string& bytes) { std::ofstream(root / name, std::ios::binary) << bytes; }
    long warningsAbout(const std::string& name) const {
        return std::count_if(warnings.begin(), warnings.end(),
                             [&](auto& w) { return w.find("\"" + name + "\"") != std::string::npos; });
    }
    static std::string garble(std::string bytes, size_t from) {
        std::mt19937 random(3);
        for (size_t i = from; i < bytes.size(); i += 7) bytes[i] = char(random());
        return bytes;
    }
    // A PCM WAV file of `seconds` of silence.
    static std::string wav(int rate, int channels, int bits, double seconds) {
        const uint32_t data = uint32_t(seconds * rate) * uint32_t(channels * bits / 8);
        std::string s;
        auto u32 = [&](uint32_t v) {
            for (int k = 0; k < 4; ++k) s += char((v >> (8 * k)) & 0xff);
        };
        auto u16 = [&](uint32_t v) {
            for (int k = 0; k < 2; ++k) s += char((v >> (8 * k)) & 0xff);
        };
        s += "RIFF";
        u32(36 + data);
        s += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(uint32_t(channels));
        u32(uint32_t(rate));
        u32(uint32_t(rate * channels * bits / 8));
        u16(uint32_t(channels * bits / 8));
        u16(uint32_t(bits));
        s += "data";
        u32(data);
        return s + std::string(data, bits == 8 ? '\x80' : '\0');
    }
    // A PNG signature and header chunk claiming `w` x `h`, and nothing after it.
    static std::string pngHeader(uint32_t w, uint32_t h) {
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
        s += std::string("\x08\x06\0\0\0", 5);
        s += std::string(4, '\0');  // the chunk's checksum, wrong
        return s;
    }
};

TEST_F(BadMedia, BadPicturesDrawAsPlaceholdersWithOneWarningEach) {
    std::string good = readFile(fs::path(TOVALUNE_ASSETS) / "dialogexit/bt_NO.png");
    ASSERT_GT(good.size(), 200u);
    put("huge.png", pngHeader(30000, 30000));
    put("truncated.png", good.substr(0, good.size() / 3));
    put("garbled.png", garble(good, 60));
    put("empty.png", "");
    put("notpng.png", "GIF89a and then some");
    auto renderer = engine::SdlRenderer::createSoftware(stage.context().log, 800, 480);
    ASSERT_TRUE(renderer);
    auto& cache = stage.textures();
    for (const char* name : {"huge.png", "truncated.png", "garbled.png", "empty.png", "notpng.png", "missing.png"}) {
        SCOPED_TRACE(name);
        engine::TextureId id = cache.load(name);
        const auto& info = cache.info(id);
        EXPECT_LE(info.width, engine::kMaxPictureSide);
        EXPECT_LE(info.height, engine::kMaxPictureSide);
        // Asked for on every frame: still one warning.
        for (int frame = 0; frame < 3; ++frame) EXPECT_NE(renderer->texture(cache, id), nullptr);
        EXPECT_EQ(warningsAbout(name), 1);
    }
    EXPECT_EQ(cache.info(cache.load("huge.png")).width, 32);
}

// The header alone must not make anything allocate 30,000 x 30,000 x 4 bytes: measured in a
// child, whose peak memory is its own.
TEST_F(BadMedia, AHugeHeaderTakesNoHugeAllocation) {
    put("claims.png", pngHeader(30000, 30000) + std::string(4096, '\0'));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto renderer = engine::SdlRenderer::createSoftware(stage.context().log, 800, 480);
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        auto& cache = stage.textures();
        bool drawn = renderer && renderer->texture(cache, cache.load("claims.png")) != nullptr;
        ::getrusage(RUSAGE_SELF, &after);
        ::_exit(!drawn ? 3 : after.ru_maxrss - before.ru_maxrss > 64 * 1024 ? 4 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 3) << "no placeholder was drawn";
    EXPECT_NE(WEXITSTATUS(status), 4) << "loading it took more than 64 MB";
}

TEST_F(BadMedia, BadSoundsAreSilenceWithOneWarningEach) {
    std::string good = readFile(fs::path(TOVALUNE_ASSETS) / "sounds/home/category_selection_1.mp3");
    ASSERT_GT(good.size(), 1000u);
    std::string noise(20000, '\0');
    std::mt19937 random(9);
    for (auto& c : noise) c = char(random());
    put("garbled.mp3", garble(good, 16));
    put("noise.mp3", noise);
    put("truncated.mp3", good.substr(0, 300));
    put("empty.mp3", "");
    engine::SdlAudioPlayer player(stage.context());
    for (const char* name : {"garbled.mp3", "noise.mp3", "truncated.mp3", "empty.mp3", "missing.mp3"}) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 3; ++i) {
            player.playMusic(name, i % 2 == 0);
            player.playEffect(name);
            SDL_Delay(20);
        }
        player.pauseMusic();
        player.resumeMusic();
        player.stopMusic();
        player.stopAllEffects();
        EXPECT_LE(warningsAbout(name), 1);
    }
    EXPECT_EQ(warningsAbout("missing.mp3"), 1);
    EXPECT_EQ(warningsAbout("empty.mp3"), 1);
}

}  // namespace

namespace {

// The back key pressed again and again on a sound that loads but cannot play (an empty WAV
// named .mp3), and more effects at once than there are channels: the channel count never
// grows, the unplayable sound is told once and skipped, the newest effect always sounds.
TEST_F(BadMedia, TheChannelsStayFixedAndAnUnplayableSoundIsToldOnce) {
    put("empty.mp3", wav(44100, 2, 16, 0));
    put("long.wav", wav(44100, 2, 16, 5));
    engine::SdlAudioPlayer player(stage.context());
    ASSERT_TRUE(player.isOpen());
    const int channels = Mix_AllocateChannels(-1);
    for (int press = 0; press < 40; ++press) {
        player.stopAllEffects();
        player.playEffect("empty.mp3");
    }
    EXPECT_EQ(Mix_AllocateChannels(-1), channels);
    EXPECT_EQ(warningsAbout("empty.mp3"), 1);
    for (int i = 0; i < 3 * channels; ++i) {
        player.playEffect("long.wav");
        EXPECT_TRUE(player.playingEffects() >= 1 && player.playingEffects() <= channels);
    }
    EXPECT_EQ(player.playingEffects(), channels);
    EXPECT_EQ(Mix_AllocateChannels(-1), channels);
    EXPECT_EQ(warningsAbout("long.wav"), 0);
}

// Sounds that are not files, are far too big, or would decode past the effect bound: one
// warning each and silence, at once, without the memory a decode would take. A long track is
// still fine as music, which streams.
TEST_F(BadMedia, SoundsThatAreNotFilesOrTooBigAreRefusedWithOneWarning) {
    ASSERT_EQ(::mkfifo((root / "fifo.mp3").c_str(), 0644), 0);
    fs::create_directories(root / "folder.mp3");
    put("big.mp3", std::string(engine::kSoundFileLimit + 1, '\0'));
    // 100 s of 8-bit mono at 8 kHz: 800 KB of file, 17.6 MB once decoded for the device.
    put("long-voice.wav", wav(8000, 1, 8, 100));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rusage before{}, after{};
        engine::SdlAudioPlayer player(stage.context());
        ::getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        for (const char* name : {"fifo.mp3", "folder.mp3", "big.mp3", "long-voice.wav"}) {
            for (int i = 0; i < 3; ++i) player.playEffect(name);
            if (warningsAbout(name) != 1) ::_exit(3);
        }
        for (const char* name : {"fifo.mp3", "folder.mp3", "big.mp3"}) {
            player.playMusic(name, true);
            if (warningsAbout(name) != 1) ::_exit(4);
        }
        player.playMusic("long-voice.wav", false);
        if (!player.isMusicPlaying()) ::_exit(5);
        ::getrusage(RUSAGE_SELF, &after);
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) ::_exit(6);
        ::_exit(after.ru_maxrss - before.ru_maxrss > 16 * 1024 ? 7 : 0);
    }
    expectChildPassed(child, {{3, "an effect was not refused with one warning"},
                              {4, "a track was not refused with one warning"},
                              {5, "the long file did not play as music"},
                              {6, "it took more than 10 s"},
                              {7, "it took more than 16 MB"}});
}

// The bounds leave every sound of the game playable as an effect.
TEST_F(BadMedia, EverySoundOfTheGameLoadsAsAnEffect) {
    stage.context().assets.setRoot(TOVALUNE_ASSETS);
    engine::SdlAudioPlayer player(stage.context());
    int sounds = 0;
    for (auto& entry : fs::recursive_directory_iterator(TOVALUNE_ASSETS)) {
        if (entry.path().extension() != ".mp3") continue;
        const std::string path = entry.path().lexically_relative(TOVALUNE_ASSETS).generic_string();
        std::string problem;
        Mix_Chunk* chunk = engine::loadEffect(stage.context().assets, path, problem);
        EXPECT_NE(chunk, nullptr) << path << " " << problem;
        if (chunk) Mix_FreeChunk(chunk);
        ++sounds;
    }
    EXPECT_GE(sounds, 46);
}

}  // namespace

namespace {

// Broken pictures decoded on the preloader's thread, on the default offscreen renderer: each
// becomes a placeholder with one warning when first drawn, and the thread gives back what SDL
// kept for it (the sanitizer build's leak check at exit sees to that).
TEST_F(BadMedia, BrokenPicturesOnThePreloadersThreadArePlaceholders) {
    std::string good = readFile(fs::path(TOVALUNE_ASSETS) / "dialogexit/bt_NO.png");
    fs::create_directories(root / "map");
    put("map/good.png", good);
    put("map/truncated.png", good.substr(0, good.size() / 3));
    put("map/garbled.png", garble(good, 60));
    put("map/notpng.png", "GIF89a and then some");
    put("map/huge.png", pngHeader(4096, 4096) + std::string(64, '\0'));
    auto renderer = engine::SdlRenderer::createOffscreen(stage.context().log, 800, 480);
    ASSERT_TRUE(renderer);
    stage.setRenderer(renderer.get());
    engine::TextureCache& cache = stage.textures();
    {
        engine::Preloader preloader(stage.context(), {"map"}, renderer.get());
        for (int i = 0; i < 2000 && !preloader.done(); ++i) {
            preloader.step(0.004);
            SDL_Delay(1);
        }
        ASSERT_TRUE(preloader.done());
        EXPECT_EQ(preloader.total(), 5u);
    }
    // The scene that shows them all, drawn.
    auto scene = engine::Scene::create(stage.context());
    const char* const names[] = {"map/good.png", "map/truncated.png", "map/garbled.png", "map/notpng.png", "map/huge.png"};
    for (const char* name : names) scene->add(engine::Picture::create(stage.context(), name))->setPosition(400, 240);
    stage.runFirstScene(std::move(scene));
    // The GL path reads a picture's file on its own thread as it makes the texture; why one
    // could not be read is told on the main thread with the next frame.
    for (int frame = 0; frame < 2; ++frame) {
        stage.advanceClock(1.0 / 60);
        stage.frame(1.0 / 60);
    }
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const engine::TextureId id = cache.load(name);
        EXPECT_TRUE(renderer->hasTexture(cache, id));
        EXPECT_TRUE(engine::withinPictureBounds(cache.info(id).width, cache.info(id).height));
        EXPECT_EQ(warningsAbout(name), std::string(name) == "map/good.png" ? 0 : 1);
    }
}

}  // namespace

namespace {

// Many long effects, as a disk of swapped files could hold: each plays, and the decoded effects
// kept for reuse stay within their bound; the process's peak (in a child, whose peak is its own)
// only guards against a runaway, since the allocator keeps freed memory about.
TEST_F(BadMedia, KeptEffectsStayWithinTheirBound) {
    // 60 s of 8-bit mono at 8 kHz: 480 KB of file, 10.6 MB once decoded for the device.
    const std::string minute = wav(8000, 1, 8, 60);
    for (int i = 0; i < 12; ++i) put("voice" + std::to_string(i) + ".wav", minute);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::SdlAudioPlayer player(stage.context());
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 12; ++i) {
                player.stopAllEffects();
                player.playEffect("voice" + std::to_string(i) + ".wav");
                if (player.playingEffects() != 1) ::_exit(3);
                if (player.keptEffectBytes() > engine::kEffectCacheBytes) ::_exit(4);
            }
        ::getrusage(RUSAGE_SELF, &after);
        // (Where the machine has no sound card, the player says so: that warning is not about them.)
        for (const auto& w : warnings)
            if (w.find("voice") != std::string::npos) ::_exit(5);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory back for a while: the peak says nothing here.
        ::_exit(0);
#endif
        ::_exit(after.ru_maxrss - before.ru_maxrss > 4 * long(engine::kEffectCacheBytes / 1024) ? 6 : 0);
    }
    expectChildPassed(child, {{3, "an effect did not play"},
                              {4, "the kept effects passed their bound"},
                              {5, "a warning"},
                              {6, "the process grew by more than four times the bound"}});
}

}  // namespace
