// The SDL renderer draws what the engine says: pictures at their place after every parent's
// transform, mirrored, rotated and faded, additive blending, placeholders, the letterbox.
#include <algorithm>
#include <fstream>
#include <string>

#include "engine/scene/Picture.h"
#include "sdl_support.h"

namespace {

using engine::SdlRenderer;
using engine::Vec2;
using test::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr Rgb kMagenta{255, 0, 255}, kGreen{0, 255, 0};

struct Backend {
    const char* name;
    std::unique_ptr<SdlRenderer> (*create)(engine::Log&, int, int);
    int tolerance;  // GL filters linearly and rounds its own way
};

void PrintTo(const Backend& b, std::ostream* out) { *out << b.name; }

const Backend kBackends[] = {
    {"software", &SdlRenderer::createSoftware, 1},
    {"gles2", &SdlRenderer::createOffscreenGles2, 3},
    {"gl", &SdlRenderer::createOffscreenGl, 3},
};

class RendererTest : public ::testing::TestWithParam<Backend> {
protected:
    std::unique_ptr<test::RenderFixture> make(int width = 800, int height = 480) {
        auto f = std::make_unique<test::RenderFixture>(GetParam().create(test::rendererLog(), width, height));
        if (!f->renderer) return nullptr;
        // 8 x 4: the left half red, the right half blue.
        test::writePng(f->assets.file("halves.png"), 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
        test::writePng(f->assets.file("grey.png"), 4, 4, [](int, int) { return Rgb{100, 100, 100}; });
        test::writePng(f->assets.file("white.png"), 4, 4, [](int, int) { return kWhite; });
        // 8 x 8: red top left, blue top right, green bottom left, white bottom right.
        test::writePng(f->assets.file("quarters.png"), 8, 8,
                       [](int x, int y) { return y < 4 ? (x < 4 ? kRed : kBlue) : (x < 4 ? kGreen : kWhite); });
        return f;
    }
    int tolerance() const { return GetParam().tolerance; }
};

#define MAKE_OR_SKIP(f, ...)                                                                \
    auto f = make(__VA_ARGS__);                                                             \
    if (!f) GTEST_SKIP() << GetParam().name << " renderer is not available (or sanitized)"; \
    (void)0

struct PlacementCase {
    const char* name;
    bool parentMirrored;
    float rotation;
    bool flipX;
    uint8_t opacity;
};

// Each case draws halves.png (8 x 4, scaled ten times) inside a parent node and probes the
// middle of each half where the engine's own transform puts it.
const PlacementCase kPlacements[] = {
    {"plain", false, 0, false, 255},           {"rotated", false, 30, false, 255},
    {"mirrored picture", false, 0, true, 255}, {"mirrored parent, rotated child", true, 40, false, 255},
    {"half faded", false, 0, false, 128},
};

TEST_P(RendererTest, PicturesLandWhereTheEngineSaysMirroredRotatedAndFaded) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        MAKE_OR_SKIP(f);
        auto* parent = f->scene->add(engine::Picture::create(f->stage.context()));
        parent->setPosition(400, 240);
        parent->setScaleX(c.parentMirrored ? -1.0f : 1.0f);
        auto* pic = parent->add(engine::Picture::create(f->stage.context(), "halves.png"));
        pic->setPosition(60, 30);
        pic->setScale(10);
        pic->setRotation(c.rotation);
        pic->setFlipX(c.flipX);
        pic->setOpacity(c.opacity);
        f->frame();
        auto shown = f->target();
        ASSERT_NE(shown, nullptr);
        engine::Affine world = pic->toWorld();
        auto fade = [&](Rgb col) { return Rgb{col.r * c.opacity / 255, col.g * c.opacity / 255, col.b * c.opacity / 255}; };
        struct Probe {
            Vec2 local;
            Rgb expected;
        } probes[] = {
            {{2, 2}, fade(c.flipX ? kBlue : kRed)},
            {{6, 2}, fade(c.flipX ? kRed : kBlue)},
            {{-3, 2}, kBlack},
            {{11, 2}, kBlack},
            {{4, 7}, kBlack},
        };
        for (const Probe& p : probes) {
            SDL_Point px = f->at(world.apply(p.local));
            Rgb got = test::pixel(shown.get(), px.x, px.y);
            EXPECT_TRUE(test::near(got, p.expected, tolerance()))
                << "local (" << p.local.x << ", " << p.local.y << ") at pixel " << px.x << "," << px.y << ": got " << got
                << ", expected " << p.expected;
        }
    }
}

struct TurnCase {
    const char* name;
    Vec2 position;
    float parentScaleX, parentScaleY;
    float rotation;
    bool flipX, flipY;
};

// Every way a picture can be turned and mirrored, by itself or by its parent, and pictures
// that lie partly outside the target: each quarter of quarters.png must show where the engine
// puts it, the right way round.
const TurnCase kTurns[] = {
    {"upright", {400, 240}, 1, 1, 0, false, false},
    {"quarter turn", {400, 240}, 1, 1, 90, false, false},
    {"half turn", {400, 240}, 1, 1, 180, false, false},
    {"three quarter turn", {400, 240}, 1, 1, 270, false, false},
    {"slanted back", {400, 240}, 1, 1, -35, false, false},
    {"upside down picture", {400, 240}, 1, 1, 0, false, true},
    {"both flips, turned", {400, 240}, 1, 1, 20, true, true},
    {"mirrored parent", {400, 240}, -1, 1, 0, false, false},
    {"upside-down parent, turned", {400, 240}, 1, -1, 60, false, false},
    {"parent mirrored both ways, mirrored picture", {400, 240}, -1, -1, 10, true, false},
    {"across the left edge, turned", {10, 240}, 1, 1, 30, false, false},
    {"across the top right corner", {790, 470}, 1, 1, 0, false, false},
    {"across the bottom edge, mirrored", {400, 5}, -1, 1, 0, false, false},
};

TEST_P(RendererTest, TurnedAndMirroredPicturesShowEveryQuarterInItsPlace) {
    for (const TurnCase& c : kTurns) {
        SCOPED_TRACE(c.name);
        MAKE_OR_SKIP(f);
        auto* parent = f->scene->add(engine::Picture::create(f->stage.context()));
        parent->setPosition(c.position);
        parent->setScaleX(c.parentScaleX);
        parent->setScaleY(c.parentScaleY);
        auto* pic = parent->add(engine::Picture::create(f->stage.context(), "quarters.png"));
        pic->setScale(10);
        pic->setRotation(c.rotation);
        pic->setFlipX(c.flipX);
        pic->setFlipY(c.flipY);
        f->frame();
        auto shown = f->target();
        ASSERT_NE(shown, nullptr);
        engine::Affine world = pic->toWorld();
        // Local y grows upwards: the picture's top rows are at local y 4 to 8.
        for (float x : {2.0f, 6.0f})
            for (float y : {2.0f, 6.0f}) {
                const bool left = (x < 4) != c.flipX, top = (y > 4) != c.flipY;
                const Rgb expected = top ? (left ? kRed : kBlue) : (left ? kGreen : kWhite);
                SDL_Point px = f->at(world.apply({x, y}));
                Rgb got = test::pixel(shown.get(), px.x, px.y);
                if (got.r < 0) continue;  // outside the target
                EXPECT_TRUE(test::near(got, expected, tolerance())) << "local (" << x << ", " << y << ") at pixel " << px.x << ","
                                                                    << px.y << ": got " << got << ", expected " << expected;
            }
        for (Vec2 beside : {Vec2{-2, 4}, Vec2{10, 4}, Vec2{4, -2}, Vec2{4, 10}}) {
            SDL_Point px = f->at(world.apply(beside));
            Rgb got = test::pixel(shown.get(), px.x, px.y);
            if (got.r >= 0) {
                EXPECT_EQ(got, kBlack) << "beside the picture at pixel " << px.x << "," << px.y;
            }
        }
    }
}

// A picture of one colour, tinted and half transparent, over a white one, then the fade: the
// software renderer lays both straight onto its pixels, which must blend as SDL would.
TEST_P(RendererTest, AOneColourPictureTintedAndFadedBlendsOverWhatIsUnder) {
    MAKE_OR_SKIP(f);
    auto* wall = f->scene->add(engine::Picture::create(f->stage.context(), "white.png"));
    wall->setPosition(400, 240);
    wall->setScale(40);
    auto* veil = f->scene->add(engine::Picture::create(f->stage.context(), "grey.png"));
    veil->setPosition(400, 240);
    veil->setScale(20);
    veil->setColor({1, 0.5f, 0, 1});
    veil->setOpacity(128);
    f->frame();
    auto shown = f->target();
    // (100, 50, 0) at half opacity over white.
    const Rgb expected{(100 * 128 + 255 * 127) / 255, (50 * 128 + 255 * 127) / 255, 255 * 127 / 255};
    SDL_Point middle = f->at({400, 240}), wallOnly = f->at({400, 240 + 60});
    EXPECT_TRUE(test::near(test::pixel(shown.get(), middle.x, middle.y), expected, tolerance() + 1))
        << test::pixel(shown.get(), middle.x, middle.y) << " expected " << expected;
    EXPECT_EQ(test::pixel(shown.get(), wallOnly.x, wallOnly.y), kWhite);

    // Half way through a fade, all of it at half brightness.
    f->renderer->render(f->stage.drawList(), f->stage.textures(), 0.5f);
    auto faded = f->target();
    const Rgb half{expected.r / 2, expected.g / 2, expected.b / 2};
    EXPECT_TRUE(test::near(test::pixel(faded.get(), middle.x, middle.y), half, tolerance() + 1))
        << test::pixel(faded.get(), middle.x, middle.y) << " expected " << half;
    EXPECT_TRUE(test::near(test::pixel(faded.get(), wallOnly.x, wallOnly.y), {127, 127, 127}, tolerance() + 1))
        << test::pixel(faded.get(), wallOnly.x, wallOnly.y);
}

TEST_P(RendererTest, AdditiveBlendingBrightensWhereParticlesOverlap) {
    struct BlendCase {
        engine::Blend blend;
        Rgb overlap;
    };
    for (BlendCase c : {BlendCase{engine::Blend::Normal, {100, 100, 100}}, BlendCase{engine::Blend::Additive, {200, 200, 200}}}) {
        MAKE_OR_SKIP(f);
        for (float x : {380.0f, 420.0f}) {
            auto* spark = f->scene->add(engine::Picture::create(f->stage.context(), "grey.png"));
            spark->setPosition(x, 240);
            spark->setScale(20);
            spark->setBlend(c.blend);
        }
        f->frame();
        auto shown = f->target();
        SDL_Point both = f->at({400, 240}), one = f->at({350, 240});
        EXPECT_TRUE(test::near(test::pixel(shown.get(), both.x, both.y), c.overlap, tolerance()))
            << test::pixel(shown.get(), both.x, both.y);
        EXPECT_TRUE(test::near(test::pixel(shown.get(), one.x, one.y), {100, 100, 100}, tolerance()));
    }
}

TEST_P(RendererTest, AMissingPictureIsAMagentaAndWhiteCheckerOfItsSize) {
    MAKE_OR_SKIP(f);
    auto* pic = f->scene->add(engine::Picture::create(f->stage.context(), "nowhere/missing.png"));
    pic->setPosition(400, 240);
    ASSERT_EQ(pic->contentSize().width, 32);
    f->frame();
    auto shown = f->target();
    engine::Affine world = pic->toWorld();
    auto at = [&](Vec2 local) {
        SDL_Point px = f->at(world.apply(local));
        return test::pixel(shown.get(), px.x, px.y);
    };
    Rgb a = at({4, 4}), b = at({12, 4});
    EXPECT_TRUE((a == kMagenta && b == kWhite) || (a == kWhite && b == kMagenta)) << a << " " << b;
    EXPECT_EQ(at({12, 12}), a);
    EXPECT_EQ(at({28, 28}), a);
    EXPECT_EQ(at({-2, 16}), kBlack);
    EXPECT_EQ(at({34, 16}), kBlack);
}

struct LetterboxCase {
    int width, height;
    int barLeft, barTop;  // pixels of bar on each side
    float scale;
};

const LetterboxCase kLetterboxes[] = {
    {1000, 480, 100, 0, 1.0f},
    {800, 600, 0, 60, 1.0f},
    {1600, 960, 0, 0, 2.0f},
    {1000, 960, 0, 180, 1.25f},
};

TEST_P(RendererTest, TheDesignAreaFitsWholeWithBarsAndTouchesMapThroughThem) {
    for (const LetterboxCase& c : kLetterboxes) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        MAKE_OR_SKIP(f, c.width, c.height);
        // A white picture larger than the design area: whatever falls outside it stays black.
        auto* wall = f->scene->add(engine::Picture::create(f->stage.context(), "white.png"));
        wall->setPosition(400, 240);
        wall->setScale(300);
        f->frame();
        auto shown = f->target();
        int areaW = int(800 * c.scale), areaH = int(480 * c.scale);
        EXPECT_EQ(test::pixel(shown.get(), c.barLeft + 2, c.barTop + 2), kWhite);
        EXPECT_EQ(test::pixel(shown.get(), c.barLeft + areaW - 3, c.barTop + areaH - 3), kWhite);
        if (c.barLeft > 0) {
            EXPECT_EQ(test::pixel(shown.get(), c.barLeft - 2, c.height / 2), kBlack);
            EXPECT_EQ(test::pixel(shown.get(), c.width - c.barLeft + 1, c.height / 2), kBlack);
        }
        if (c.barTop > 0) {
            EXPECT_EQ(test::pixel(shown.get(), c.width / 2, c.barTop - 2), kBlack);
            EXPECT_EQ(test::pixel(shown.get(), c.width / 2, c.height - c.barTop + 1), kBlack);
        }
        // Touches: the design area's corners, its centre, and a point in a bar.
        Vec2 centre = f->renderer->windowToDesign({c.width / 2.0f, c.height / 2.0f});
        EXPECT_NEAR(centre.x, 400, 0.01);
        EXPECT_NEAR(centre.y, 240, 0.01);
        Vec2 lowerLeft = f->renderer->windowToDesign({float(c.barLeft), float(c.barTop + areaH)});
        EXPECT_NEAR(lowerLeft.x, 0, 0.01);
        EXPECT_NEAR(lowerLeft.y, 0, 0.01);
        Vec2 inBar = f->renderer->windowToDesign({float(c.barLeft) / 2, float(c.barTop) / 2});
        if (c.barLeft > 0) {
            EXPECT_LT(inBar.x, 0);
        }
        if (c.barTop > 0) {
            EXPECT_GT(inBar.y, 480);
        }
        Vec2 finger = f->renderer->normalizedToDesign({0.5f, 0.5f});
        EXPECT_NEAR(finger.x, 400, 0.01);
        EXPECT_NEAR(finger.y, 240, 0.01);
    }
}

TEST_P(RendererTest, ScreenshotIsTheDesignAreaWithoutBarsAndTheFadeDarkensIt) {
    MAKE_OR_SKIP(f, 1000, 480);
    test::TempFolder shots("shots");
    auto* pic = f->scene->add(engine::Picture::create(f->stage.context(), "halves.png"));
    pic->setAnchor({0, 0});
    pic->setScaleX(100);  // covers the whole design area: red left half, blue right half
    pic->setScaleY(120);
    f->frame();
    ASSERT_TRUE(f->renderer->screenshot(shots.file("a.png")));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load(shots.file("a.png").c_str()), SDL_FreeSurface);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 480);
    EXPECT_TRUE(test::near(test::pixel(png.get(), 1, 1), kRed, tolerance()));
    EXPECT_TRUE(test::near(test::pixel(png.get(), 798, 478), kBlue, tolerance()));

    // Half way through a fade the picture shows at half brightness.
    f->renderer->render(f->stage.drawList(), f->stage.textures(), 0.5f);
    ASSERT_TRUE(f->renderer->screenshot(shots.file("b.png")));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> faded(IMG_Load(shots.file("b.png").c_str()), SDL_FreeSurface);
    ASSERT_NE(faded, nullptr);
    EXPECT_TRUE(test::near(test::pixel(faded.get(), 1, 1), {127, 0, 0}, tolerance() + 1)) << test::pixel(faded.get(), 1, 1);
}

// Pictures of odd sizes, each one colour, drawn four times their size side by side: every
// target pixel under a picture shows its colour, edges included (an atlas page without a
// border round each picture lets linear filtering pull in its neighbour's colour there), and
// the pixels round it stay black. On the GL path they share one atlas page: one draw call.
TEST_P(RendererTest, PicturesOfOddSizesLandOnExactlyTheirPixelsWithNothingFromTheirNeighbours) {
    MAKE_OR_SKIP(f);
    struct OddPicture {
        int w, h;
        Rgb colour;
    };
    const OddPicture kOdd[] = {
        {1, 1, {250, 10, 10}},   {3, 5, {10, 250, 10}},   {7, 2, {10, 10, 250}},   {13, 9, {250, 250, 10}},
        {5, 11, {250, 10, 250}}, {17, 3, {10, 250, 250}}, {2, 19, {250, 130, 10}}, {9, 7, {130, 10, 250}},
    };
    constexpr int kScale = 4;
    float x = 20;
    std::vector<engine::Picture*> pictures;
    for (size_t i = 0; i < std::size(kOdd); ++i) {
        const OddPicture& o = kOdd[i];
        const std::string file = "odd/" + std::to_string(i) + ".png";
        test::writePng(f->assets.file(file), o.w, o.h, [&](int, int) { return o.colour; });
        auto* p = f->scene->add(engine::Picture::create(f->stage.context(), file));
        p->setAnchor({0, 0});
        p->setPosition(x, 100);
        p->setScale(kScale);
        pictures.push_back(p);
        x += float(o.w * kScale + 8);
    }
    f->frame();
    auto shown = f->target();
    ASSERT_NE(shown, nullptr);
    for (size_t i = 0; i < std::size(kOdd); ++i) {
        const OddPicture& o = kOdd[i];
        SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
        // The picture's lower left corner on the target, where its bottom row ends; rows grow downwards.
        const SDL_Point corner = f->at(pictures[i]->toWorld().apply({0, 0}));
        const int left = corner.x, bottom = corner.y - 1, w = o.w * kScale, h = o.h * kScale;
        int wrong = 0;
        for (int py = bottom - h + 1; py <= bottom; ++py)
            for (int px = left; px < left + w; ++px)
                if (!test::near(test::pixel(shown.get(), px, py), o.colour, tolerance())) ++wrong;
        EXPECT_EQ(wrong, 0) << "of " << w * h << " pixels, first row " << test::pixel(shown.get(), left, bottom - h + 1);
        for (SDL_Point beside : {SDL_Point{left - 1, bottom}, SDL_Point{left + w, bottom - h + 1}, SDL_Point{left, bottom + 1},
                                 SDL_Point{left + w - 1, bottom - h}})
            EXPECT_EQ(test::pixel(shown.get(), beside.x, beside.y), kBlack) << beside.x << "," << beside.y;
    }
    if (f->renderer->driverName() == "gl") {
        EXPECT_EQ(f->renderer->drawCalls(), 1u);
    }
}

// Quarters of four colours of the picture's own, so that a turned or misplaced copy shows.
Rgb quarterColour(int picture, int quarter) {
    return Rgb{uint8_t(20 + 20 * picture), uint8_t(quarter * 60 + 20), uint8_t(250 - 20 * picture)};
}

std::string writeQuarters(test::RenderFixture& f, int picture, int side) {
    const std::string file = "page/" + std::to_string(picture) + ".png";
    test::writePng(f.assets.file(file), side, side,
                   [&](int x, int y) { return quarterColour(picture, (y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1)); });
    return file;
}

// Picture `picture`, drawn 150 points a side with its lower left corner at `corner`, shows its
// four quarters.
void expectQuarters(test::RenderFixture& f, SDL_Surface* shown, int picture, Vec2 corner, int tolerance) {
    SCOPED_TRACE("picture " + std::to_string(picture));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float qx = quarter % 2 ? 112.5f : 37.5f, qy = quarter < 2 ? 112.5f : 37.5f;
        const SDL_Point p = f.at({corner.x + qx, corner.y + qy});
        EXPECT_TRUE(test::near(test::pixel(shown, p.x, p.y), quarterColour(picture, quarter), tolerance))
            << "quarter " << quarter << ": " << test::pixel(shown, p.x, p.y);
    }
}

// On the GL path: a page left less than a quarter full when pictures are released gives its
// pictures to another page and goes, and they show exactly as before. Nine 300 x 300 pictures
// fill a page and two more begin the next; seven of the first page's go.
TEST_P(RendererTest, PicturesLeftOnAnEmptiedAtlasPageMoveOverAndShowAsBefore) {
    if (std::string(GetParam().name) != "gl") GTEST_SKIP() << "no atlas pages";
    MAKE_OR_SKIP(f);
    constexpr int kSide = 300, kPictures = 11;
    std::vector<engine::Picture*> pictures;
    for (int i = 0; i < kPictures; ++i) {
        auto* p = f->scene->add(engine::Picture::create(f->stage.context(), writeQuarters(*f, i, kSide)));
        p->setAnchor({0, 0});
        p->setScale(0.5f);
        p->setPosition(float(20 + 190 * (i % 4)), 20);
        pictures.push_back(p);
    }
    f->frame();
    ASSERT_EQ(f->renderer->atlasPages(), 2u);
    // Pictures 0 and 5 stay of the first page, 9 and 10 of the second.
    const int kStaying[] = {0, 5, 9, 10};
    std::vector<engine::TextureId> ids, staying;
    for (const engine::Picture* p : pictures) ids.push_back(p->texture());
    for (int i = 0; i < kPictures; ++i) {
        if (std::find(std::begin(kStaying), std::end(kStaying), i) != std::end(kStaying)) {
            staying.push_back(f->stage.textures().load("page/" + std::to_string(i) + ".png"));
            pictures[size_t(i)]->setPosition(float(20 + 190 * (staying.size() - 1)), 200);
        } else {
            pictures[size_t(i)]->removeFromParent();
        }
    }
    // The removed pictures let go of their entries as they are destroyed in the next frame.
    f->stage.textures().beginScene(1e9);
    f->stage.textures().oldSceneGone();
    f->frame();
    size_t released = 0;
    for (engine::TextureId id : ids) released += f->stage.textures().isReleased(id);
    EXPECT_EQ(released, size_t(kPictures - 4));
    EXPECT_EQ(f->renderer->atlasPages(), 1u);
    auto shown = f->target();
    ASSERT_NE(shown, nullptr);
    for (int k = 0; k < 4; ++k) expectQuarters(*f, shown.get(), kStaying[k], {float(20 + 190 * k), 200}, tolerance());
}

// On the GL path: a page that keeps few of its pictures when the others are released is made
// again as low as they need, when the other pages have no room for them, and the pictures placed
// after that go beside them. Every one shows exactly as before. Six 300 x 300 pictures (two
// shelves) and a 120 x 120 one take the first page's 1,024 rows, nine more 300 x 300 the
// second's, with no room left for a shelf of 120; the small one alone needs 128 rows.
TEST_P(RendererTest, AnAtlasPageLeftSparseIsMadeAgainAsLowAsItsPicturesNeed) {
    if (std::string(GetParam().name) != "gl") GTEST_SKIP() << "no atlas pages";
    MAKE_OR_SKIP(f);
    constexpr int kLarge = 15, kSmall = 120;
    auto show = [&](int picture, int side, Vec2 corner) {
        auto* p = f->scene->add(engine::Picture::create(f->stage.context(), writeQuarters(*f, picture, side)));
        p->setAnchor({0, 0});
        p->setScale(150.0f / float(side));
        p->setPosition(corner.x, corner.y);
        f->frame();
        return p;
    };
    auto slot = [](int i) { return Vec2{float(20 + 190 * (i % 4)), float(20 + 180 * (i / 4 % 2))}; };
    std::vector<engine::Picture*> large;
    for (int i = 0; i < kLarge; ++i) {
        large.push_back(show(i, 300, slot(i)));
        if (i == 5) show(kLarge, kSmall, {20, 200});
    }
    ASSERT_EQ(f->renderer->atlasPages(), 2u);
    ASSERT_EQ(f->renderer->atlasRows(), 2048);
    // The first page's large ones go; of the second page's, 6 and 7 stay in sight.
    for (int i = 0; i < kLarge; ++i) {
        if (i < 6) large[size_t(i)]->removeFromParent();
        else large[size_t(i)]->setVisible(i <= 7);
    }
    large[6]->setPosition(20, 20);
    large[7]->setPosition(210, 20);
    f->stage.textures().beginScene(1e9);
    f->stage.textures().oldSceneGone();
    f->frame();
    EXPECT_EQ(f->renderer->atlasPages(), 2u);
    EXPECT_EQ(f->renderer->atlasRows(), 1024 + 128) << "the first page made again as low as the small picture needs";
    // Two more small ones go beside it on the page made again, over none of it.
    for (int i = 1; i <= 2; ++i) show(kLarge + i, kSmall, {float(20 + 190 * i), 200});
    EXPECT_EQ(f->renderer->atlasRows(), 1024 + 128);
    auto shown = f->target();
    ASSERT_NE(shown, nullptr);
    expectQuarters(*f, shown.get(), 6, {20, 20}, tolerance());
    expectQuarters(*f, shown.get(), 7, {210, 20}, tolerance());
    for (int i = 0; i <= 2; ++i) expectQuarters(*f, shown.get(), kLarge + i, {float(20 + 190 * i), 200}, tolerance());
}

// On the GL path: a page starts as low as its first shelf and grows as shelves are added, its
// pictures copied over to the taller texture; each of them shows exactly as before, frame after
// frame. Sides of 60, 120, 240 and 480 pixels take a shelf each: the page grows from 64 rows to
// 256, 512 and 1,024.
TEST_P(RendererTest, AnAtlasPageThatGrowsShowsItsEarlierPicturesAsBefore) {
    if (std::string(GetParam().name) != "gl") GTEST_SKIP() << "no atlas pages";
    MAKE_OR_SKIP(f);
    const int kSides[] = {60, 120, 240, 480};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("after picture " + std::to_string(i));
        auto* p = f->scene->add(engine::Picture::create(f->stage.context(), writeQuarters(*f, i, kSides[i])));
        p->setAnchor({0, 0});
        p->setScale(150.0f / float(kSides[i]));
        p->setPosition(float(20 + 190 * i), 20);
        f->frame();
        EXPECT_EQ(f->renderer->atlasPages(), 1u);
        auto shown = f->target();
        ASSERT_NE(shown, nullptr);
        for (int k = 0; k <= i; ++k) expectQuarters(*f, shown.get(), k, {float(20 + 190 * k), 20}, tolerance());
    }
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

TEST_P(RendererTest, ManyFramesOfManyBatchesKeepMemoryLevel) {
    // Only a GL driver queues drawing to carry out later.
    if (std::string(GetParam().name) == "software") GTEST_SKIP() << "draws each frame at once";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer holds freed memory back for a while: resident memory says nothing here";
#endif
    MAKE_OR_SKIP(f);
    // Twenty screen-filling batches a frame, the blend mode changing between them.
    for (int i = 0; i < 20; ++i) {
        auto* p = f->scene->add(engine::Picture::create(f->stage.context(), "grey.png"));
        p->setPosition(400, 240);
        p->setScale(200);
        p->setOpacity(8);
        p->setBlend(i % 2 ? engine::Blend::Normal : engine::Blend::Additive);
    }
    for (int i = 0; i < 60; ++i) f->frame();
    const long before = residentKilobytes();
    for (int i = 0; i < 240; ++i) f->frame();
    // Left to pile up, four seconds of these frames held some 170 MB more.
    EXPECT_LT(residentKilobytes() - before, 40 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererTest, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
