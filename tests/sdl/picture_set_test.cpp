// Which set of pictures the renderer draws from: the single-size pictures below 1.5 target
// pixels per design point, the twice-size ones under "2x/" from there on, the single-size
// picture wherever its twice-size file is missing or of the wrong size; a resize that crosses
// the line changes the set at the next frame, and the log says so once per change.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/PictureSet.h"
#include "engine/scene/Picture.h"
#include "sdl_support.h"

namespace {

using test::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

// Single-size pictures, each 4 x 4, with what their twice-size files hold.
void paintFixtures(const test::TempFolder& assets) {
    auto plain = [](Rgb c) { return [c](int, int) { return c; }; };
    test::writePng(assets.file("dot.png"), 4, 4, plain(kRed));
    test::writePng(assets.file("2x/dot.png"), 8, 8, plain(kBlue));  // the twice-size one
    test::writePng(assets.file("lone.png"), 4, 4, plain(kGreen));   // no twice-size file
    test::writePng(assets.file("odd.png"), 4, 4, plain(kWhite));    // a twice-size file 6 x 6
    test::writePng(assets.file("2x/odd.png"), 6, 6, plain(kBlue));
}

// Collects the log lines that tell the set.
struct SetLog {
    std::vector<std::string> lines;
    engine::Log& trace;
    explicit SetLog(engine::Log& of) : trace(of) {
        trace.setTraceSink([this](const std::string& l) {
            if (l.find("log pictures:") != std::string::npos) lines.push_back(l.substr(l.find("pictures:")));
        });
    }
    ~SetLog() { trace.setTraceSink({}); }
};

// The three pictures side by side, each scaled to 40 x 40 design points.
std::vector<engine::Picture*> placePictures(test::RenderFixture& f) {
    std::vector<engine::Picture*> out;
    float x = 200;
    for (const char* name : {"dot.png", "lone.png", "odd.png"}) {
        auto* pic = f.scene->add(engine::Picture::create(f.stage.context(), name));
        pic->setPosition(x, 240);
        pic->setScale(10);
        out.push_back(pic);
        x += 200;
    }
    return out;
}

std::vector<Rgb> shownColours(test::RenderFixture& f, const std::vector<engine::Picture*>& pictures) {
    auto shown = f.target();
    std::vector<Rgb> out;
    for (auto* pic : pictures) {
        SDL_Point px = f.at(pic->position());
        out.push_back(test::pixel(shown.get(), px.x, px.y));
    }
    return out;
}

struct SizeCase {
    int width, height;
    engine::PictureSet set;
};

const SizeCase kSizes[] = {
    {800, 480, engine::PictureSet::Single}, {1199, 719, engine::PictureSet::Single},  // just under 1.5 pixels per point
    {1200, 720, engine::PictureSet::Twice},                                           // 1.5
    {1600, 960, engine::PictureSet::Twice}, {2400, 480, engine::PictureSet::Single},  // wide, with bars: still 1 pixel per point
};

TEST(PictureSetTest, TheTargetsPixelsPerPointChooseTheSetAndAMissingOrWrongTwiceSizeFileFallsBack) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        test::RenderFixture f(engine::SdlRenderer::createSoftware(test::rendererLog(), c.width, c.height));
        SetLog log(f.stage.context().log);
        ASSERT_NE(f.renderer, nullptr);
        paintFixtures(f.assets);
        auto pictures = placePictures(f);
        f.frame();
        f.frame();
        EXPECT_EQ(f.renderer->pictureSet(), c.set);
        const bool twice = c.set == engine::PictureSet::Twice;
        EXPECT_EQ(shownColours(f, pictures), (std::vector<Rgb>{twice ? kBlue : kRed, kGreen, kWhite}));
        // Sizes and boxes stay in design points whichever file is drawn.
        for (auto* pic : pictures) {
            EXPECT_EQ(pic->contentSize().width, 4);
            EXPECT_EQ(pic->boundingBox().width, 40);
        }
        EXPECT_EQ(log.lines.size(), twice ? 1u : 0u);
        if (twice) {
            EXPECT_EQ(log.lines[0].find("pictures: the twice-size set, at "), 0u) << log.lines[0];
        }
    }
}

TEST(PictureSetTest, AResizeAcrossTheLineRedrawsFromTheOtherSetAtTheNextFrame) {
    test::RenderFixture f(engine::SdlRenderer::createOffscreenGles2(test::rendererLog(), 800, 480));
    SetLog log(f.stage.context().log);
    if (!f.renderer) GTEST_SKIP() << "no offscreen GLES2 renderer";
    paintFixtures(f.assets);
    auto pictures = placePictures(f);
    auto resize = [&](int w, int h) {
        SDL_SetWindowSize(f.renderer->window(), w, h);
        int ow = 0, oh = 0;
        f.renderer->outputSize(ow, oh);
        return ow == w && oh == h;
    };
    f.frame();
    EXPECT_EQ(shownColours(f, pictures)[0], kRed);
    if (!resize(1600, 960)) GTEST_SKIP() << "the offscreen window does not resize its drawable";
    f.frame();
    EXPECT_EQ(f.renderer->pictureSet(), engine::PictureSet::Twice);
    EXPECT_TRUE(test::near(shownColours(f, pictures)[0], kBlue, 3));
    f.frame();  // no change, nothing more told
    ASSERT_TRUE(resize(800, 480));
    f.frame();
    EXPECT_EQ(f.renderer->pictureSet(), engine::PictureSet::Single);
    EXPECT_TRUE(test::near(shownColours(f, pictures)[0], kRed, 3));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].find("pictures: the twice-size set"), 0u);
    EXPECT_EQ(log.lines[1].find("pictures: the single-size set"), 0u);
}

}  // namespace
