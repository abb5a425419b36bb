// Picking by opaque pixels on tiny pictures written here: the one drawn on top wins where it is
// opaque, its transparent pixels let the one under it win, a small margin forgives a near miss,
// and a neighbour's own pixels under the finger beat a margin.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <functional>

#include "engine/core/Assets.h"
#include "engine/render/AlphaMask.h"
#include "engine/scene/Picking.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

using namespace engine;

namespace {

class Picking : public ::testing::Test {
protected:
    Picking() {
        _root = std::filesystem::temp_directory_path() / ("tovalune-picking-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root);
        f.stage.context().assets.setRoot(_root.string());
        // A 20 x 20 square, opaque except its left half's top 10 rows.
        write("square.png", 20, 20, [](int x, int y) { return x < 10 && y < 10 ? 0 : 255; });
        // A 4 x 4 dot, and a 20 x 20 picture with nothing opaque in it.
        write("dot.png", 4, 4, [](int, int) { return 255; });
        write("clear.png", 20, 20, [](int, int) { return 40; });
    }
    ~Picking() override { std::filesystem::remove_all(_root); }
    void write(const char* name, int w, int h, const std::function<int(int, int)>& alpha) {
        std::vector<uint8_t> ga;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ga.insert(ga.end(), {200, uint8_t(alpha(x, y))});
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = unsigned(w);
        image.height = unsigned(h);
        image.format = PNG_FORMAT_GA;
        ASSERT_TRUE(png_image_write_to_file(&image, (_root / name).c_str(), 0, ga.data(), 0, nullptr));
    }
    Picture* add(const char* file, Vec2 at, int z) {
        Picture* p = f.scene->add(Picture::create(f.stage.context(), file), z);
        p->setAnchor({0, 0});
        p->setPosition(at);
        return p;
    }

    test::StageFixture f;
    std::filesystem::path _root;
};

TEST_F(Picking, TheTopmostOpaquePixelWinsWithAForgivingMargin) {
    // Made in this order, drawn by z: `over` on top of `under`, both covering (100..120, 100..120).
    Picture* over = add("square.png", {100, 100}, 5);
    Picture* under = add("square.png", {100, 100}, 1);
    Picture* dot = add("dot.png", {200, 100}, 0);
    Picture* ghost = add("clear.png", {300, 100}, 9);
    std::vector<Picture*> items{under, over, dot, ghost};
    struct Case {
        Vec2 at;
        int picked;  // index in items, -1 none
    };
    const Case cases[] = {
        {{115, 105}, 1},   // both opaque there: the one drawn on top
        {{105, 115}, 1},   // `over`'s transparent corner, but `under` is transparent there too: nearest opaque
        {{202, 102}, 2},   // on the dot
        {{212, 102}, 2},   // 8 points beside it: forgiven
        {{202, 120}, -1},  // 16 points above it: too far
        {{310, 110}, -1},  // the picture with nothing opaque takes no touch
        {{121, 105}, 1},   // just beside the squares, near both: the one on top
    };
    for (const Case& c : cases) EXPECT_EQ(pickTouched(items, c.at), c.picked) << c.at.x << " " << c.at.y;

    // Moved so that its transparent corner lies over `under`'s opaque pixels, `over` lets them win.
    over->setPosition(110, 90);
    EXPECT_EQ(pickTouched(items, {112, 108}), 0);
    EXPECT_EQ(pickTouched(items, {125, 95}), 1);
    // A neighbour's pixels under the finger beat the dot's margin; hidden pictures take nothing.
    Picture* neighbour = add("square.png", {206, 96}, 0);
    items.push_back(neighbour);
    EXPECT_EQ(pickTouched(items, {208, 102}), 4);
    neighbour->setVisible(false);
    EXPECT_EQ(pickTouched(items, {208, 102}), 2);
    // Near two pictures, the nearer wins, though the farther one comes first.
    items.push_back(add("dot.png", {214, 100}, 0));
    EXPECT_EQ(pickTouched(items, {210, 102}), 5);
    EXPECT_TRUE(drawnOver(*over, *under));
    EXPECT_FALSE(drawnOver(*under, *over));
}

}  // namespace
