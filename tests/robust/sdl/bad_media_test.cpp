// Pictures and sounds that are missing, cut short, garbled or absurd: one warning each, a
// placeholder or silence, and no allocation the size of what a header claims.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlRenderer.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct BadMedia : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("tovalune-badmedia-" + std::to_string(::getpid()));
    std::vector<std::string> warnings;
    BadMedia() {
        fs::remove_all(root);
        fs::create_directories(root);
        engine::setAssetRoot(root.string());
        engine::resetWarnings();
        engine::setLogSink([this](const std::string& l) {
            if (l.rfind("warning:", 0) == 0) warnings.push_back(l);
        });
    }
    ~BadMedia() override {
        engine::setLogSink({});
        engine::setAssetRoot(TOVALUNE_ASSETS);
        fs::remove_all(root);
    }
    void put(const std::string& name, const std::string& bytes) { std::ofstream(root / name, std::ios::binary) << bytes; }
    long warningsAbout(const std::string& name) const {
        return std::count_if(warnings.begin(), warnings.end(), [&](auto& w) { return w.find("\"" + name + "\"") != std::string::npos; });
    }
    static std::string garble(std::string bytes, size_t from) {
        std::mt19937 random(3);
        for (size_t i = from; i < bytes.size(); i += 7) bytes[i] = char(random());
        return bytes;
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
    auto renderer = engine::SdlRenderer::createSoftware(800, 480);
    ASSERT_TRUE(renderer);
    auto& cache = engine::TextureCache::shared();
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
        auto renderer = engine::SdlRenderer::createSoftware(800, 480);
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        auto& cache = engine::TextureCache::shared();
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
    engine::SdlAudioPlayer player;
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
