#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Picture.h"
#include "test_support.h"

using namespace engine;

// A picture keeps its quad's texture coordinates and colour between frames; each change must
// reach the next frame's quad, and a fade's alpha must not stay behind in what it keeps.
TEST(Picture, ItsQuadFollowsRegionMirroringColourAndOpacity) {
    test::StageFixture f;
    Node* parent = f.scene->addChild(std::make_unique<Node>());
    // The missing file's placeholder is 64 x 32; the region is its middle.
    Picture* p = parent->add(Picture::create(f.stage.context(), "no/such/picture.png", {0, 0, 64, 32}));
    p->setRegion({16, 8, 32, 16});
    p->setAnchor({0, 0});
    p->setPosition({100, 50});
    struct Step {
        const char* what;
        std::function<void()> change;
        float uLeft, vBottom, uRight, vTop;  // of the lower left and the upper right corner
        float right, top;
        uint8_t g, a;
    };
    const Step steps[] = {
        {"as made", [] {}, 0.25f, 0.75f, 0.75f, 0.25f, 132, 66, 255, 255},
        {"mirrored", [&] { p->setFlipX(true); }, 0.75f, 0.75f, 0.25f, 0.25f, 132, 66, 255, 255},
        {"tinted, half transparent",
         [&] {
             p->setColor({1, 0.5f, 0, 0.5f});
         },
         0.75f, 0.75f, 0.25f, 0.25f, 132, 66, 128, 128},
        {"under a parent at 20%", [&] { parent->setOpacity(51); }, 0.75f, 0.75f, 0.25f, 0.25f, 132, 66, 128, 26},
        {"the parent opaque again", [&] { parent->setOpacity(255); }, 0.75f, 0.75f, 0.25f, 0.25f, 132, 66, 128, 128},
        {"upside down too", [&] { p->setFlipY(true); }, 0.75f, 0.25f, 0.25f, 0.75f, 132, 66, 128, 128},
        {"another region",
         [&] {
             p->setRegion({0, 0, 16, 32});
         },
         0.25f, 0.0f, 0.0f, 1.0f, 116, 82, 128, 128},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        f.frames(1);
        ASSERT_EQ(f.stage.drawList().quadCount(), 1u);
        const Vertex* v = f.stage.drawList().vertices();
        EXPECT_EQ(v[0].u, s.uLeft);
        EXPECT_EQ(v[0].v, s.vBottom);
        EXPECT_EQ(v[3].u, s.uRight);
        EXPECT_EQ(v[3].v, s.vTop);
        EXPECT_EQ(v[0].x, 100);
        EXPECT_EQ(v[0].y, 50);
        EXPECT_EQ(v[3].x, s.right);
        EXPECT_EQ(v[3].y, s.top);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v[i].r, 255);
            EXPECT_EQ(v[i].g, s.g);
            EXPECT_EQ(v[i].b, s.g == 255 ? 255 : 0);
            EXPECT_EQ(v[i].a, s.a);
        }
    }
}
