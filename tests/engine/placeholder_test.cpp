// Placeholders of missing pictures: the size the shipped picture sizes give, else the size the
// caller expects, never beyond the picture bounds; a damaged sizes file is one warning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/stage/Stage.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own and a stage that can be replaced midway. The process id in
// the folder's name keeps test processes running side by side apart. `warnings` is declared before
// `stage` and so outlives it, which the log sink needs as it writes there; it grows over several
// useRoot() calls until a test clears it.
struct PlaceholderTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("tovalune-placeholder-" + std::to_string(::getpid()));
    std::vector<std::string> warnings;
    std::unique_ptr<engine::Stage> stage;
    PlaceholderTest() {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~PlaceholderTest() override { fs::remove_all(root); }
    // A fresh stage over a fresh asset root holding `sizes` as its sizes file.
    void useRoot(const std::string& name, const std::string& sizes) {
        fs::create_directories(root / name);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the new stage can look for it.
        std::ofstream(root / name / engine::kPictureSizesFile) << sizes;
        stage.reset();
        stage = std::make_unique<engine::Stage>();
        stage->context().assets.setRoot((root / name).string());
        stage->context().log.setSink([this](const std::string& l) {
            if (l.rfind("warning:", 0) == 0) warnings.push_back(l);
        });
    }
    // A failed `missing` check is reported but does not stop the test; the size is returned either
    // way.
    engine::Size placeholder(const std::string& path, engine::Size expected = {}) {
        engine::TextureCache& cache = stage->textures();
        const auto& info = cache.info(cache.load(path, expected));
        EXPECT_TRUE(info.missing);
        return {float(info.width), float(info.height)};
    }
};

TEST_F(PlaceholderTest, TakesTheListedSizeElseTheExpectedOneWithinTheBounds) {
    useRoot("good", "# sizes\nui/ok.png 170 66\nstrip.png 4096 4096\n");
    EXPECT_EQ(placeholder("ui/ok.png"), (engine::Size{170, 66}));
    EXPECT_EQ(placeholder("ui/ok.png", {10, 10}), (engine::Size{170, 66}));  // cached, and the list wins
    EXPECT_EQ(placeholder("other.png", {50, 24}), (engine::Size{50, 24}));
    EXPECT_EQ(placeholder("unknown.png"), (engine::Size{32, 32}));
    // The width becomes part of the name, so each claim is a new path and not an entry cached with
    // an earlier size.
    for (engine::Size claimed : {engine::Size{1e6f, 1e6f}, engine::Size{4096, 3}, engine::Size{3000, 3000}}) {
        const engine::Size s = placeholder("claimed-" + std::to_string(int(claimed.width)) + ".png", claimed);
        EXPECT_TRUE(engine::withinPictureBounds(long(s.width), long(s.height))) << s.width << " x " << s.height;
    }
    const engine::Size strip = placeholder("strip.png");
    EXPECT_TRUE(engine::withinPictureBounds(long(strip.width), long(strip.height)));
    EXPECT_EQ(strip.width, strip.height);
    // ui/ok.png counts once, its second load being cached; with other.png, unknown.png, three
    // claimed ones and strip.png that makes 7.
    EXPECT_EQ(warnings.size(), 7u);  // one per missing picture, none about the sizes
}

TEST_F(PlaceholderTest, ADamagedSizesFileIsOneWarningAndTheExpectedSizes) {
    int n = 0;
    // In turn: no height, a field too many, a negative width, a width too large, and the letter O
    // in place of a zero.
    for (const char* bad :
         {"ui/ok.png 170\n", "ui/ok.png 170 66 1\n", "ui/ok.png -5 66\n", "ui/ok.png 99999 66\n", "ui/ok.png 17O 66\n"}) {
        SCOPED_TRACE(bad);
        warnings.clear();
        // A new folder and stage each round, so that neither sizes nor cached pictures carry over.
        useRoot("bad" + std::to_string(n++), bad);
        EXPECT_EQ(placeholder("ui/ok.png", {40, 20}), (engine::Size{40, 20}));
        EXPECT_EQ(placeholder("ui/other.png", {40, 20}), (engine::Size{40, 20}));
        // The two missing pictures may warn too, so only lines about the sizes are counted.
        long aboutSizes =
            std::count_if(warnings.begin(), warnings.end(), [](auto& w) { return w.find("picture sizes") != std::string::npos; });
        EXPECT_EQ(aboutSizes, 1);
    }
}

}  // namespace
