/*
 * Fills a DrawList one quad at a time and in runs that the test writes itself, then reads back its
 * batches, vertices and indices. Vertices are kept four to a quad, while a batch counts indices,
 * six to a quad, and the expected numbers follow from these two.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

void addQuad(DrawList& list, TextureId t, Blend b, float x) {
    const Vec2 corners[4] = {{x, 0}, {x + 1, 0}, {x, 1}, {x + 1, 1}};
    list.quad(t, b, corners, 0, 0, 1, 1, {1, 2, 3, 4});
}

TEST(DrawList, QuadsAndFilledRunsShareBatchesUntilTextureOrBlendChanges) {
    DrawList list;
    addQuad(list, 1, Blend::Normal, 0);
    // Room for two quads is eight vertices, filled here before anything else is added to the list.
    Vertex* v = list.addQuads(1, Blend::Normal, 2);
    for (int i = 0; i < 8; ++i) DrawList::setVertex(v[i], {float(10 + i), 5}, DrawList::packed({9, 8, 7, 6}), 0.5f, 0.25f);
    list.addQuads(1, Blend::Normal, 0);  // nothing to add: no batch either
    addQuad(list, 1, Blend::Additive, 0);
    addQuad(list, 2, Blend::Additive, 0);
    addQuad(list, 2, Blend::Additive, 0);
    ASSERT_EQ(list.batches().size(), 3u);
    struct Expected {
        TextureId t;
        Blend b;
        uint32_t first, count;
    };
    // The single quad and the run of two share a batch: 3 * 6 = 18 indices. The next batch starts
    // at 18, and the two quads of texture 2 start at 18 + 6 = 24.
    const Expected expected[] = {{1, Blend::Normal, 0, 18}, {1, Blend::Additive, 18, 6}, {2, Blend::Additive, 24, 12}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.batches()[i].texture, expected[i].t);
        EXPECT_EQ(list.batches()[i].blend, expected[i].b);
        EXPECT_EQ(list.batches()[i].firstIndex, expected[i].first);
        EXPECT_EQ(list.batches()[i].indexCount, expected[i].count);
    }
    EXPECT_EQ(list.quadCount(), 6u);
    // The first quad's four vertices come before the run, so this is v[3], whose x was set to 10 +
    // 3.
    const Vertex& w = list.vertices()[4 + 3];
    EXPECT_EQ(w.x, 13);
    EXPECT_EQ(w.y, 5);
    EXPECT_EQ(w.r, 9);
    EXPECT_EQ(w.a, 6);
    EXPECT_EQ(w.u, 0.5f);
    EXPECT_EQ(w.v, 0.25f);
    // quad(): corners bottom-left, bottom-right, top-left, top-right; v0 on the top edge.
    const Vertex& tr = list.vertices()[3];
    EXPECT_EQ(tr.x, 1);
    EXPECT_EQ(tr.y, 1);
    EXPECT_EQ(tr.u, 1);
    EXPECT_EQ(tr.v, 0);
    EXPECT_EQ(tr.b, 3);

    list.clear();
    addQuad(list, 1, Blend::Normal, 0);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].firstIndex, 0u);
}

TEST(DrawList, GrowsPastItsFirstBufferKeepingVerticesAndIndices) {
    DrawList list;
    for (int i = 0; i < 300; ++i) addQuad(list, 1, Blend::Normal, float(i));
    // The run follows 300 quads, so its last vertex, 2799, is vertex 1200 + 2799 = 3999 of the
    // list.
    Vertex* v = list.addQuads(1, Blend::Normal, 700);
    v[700 * 4 - 1].x = 42;
    ASSERT_EQ(list.quadCount(), 1000u);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 6000u);
    EXPECT_EQ(list.vertices()[299 * 4].x, 299);
    EXPECT_EQ(list.vertices()[1000 * 4 - 1].x, 42);
    const int* idx = list.indices();
    // Indices count from the start of the list, not of the run: the last quad's sixth index names
    // its fourth vertex, 3999, and its second index names its second, 3997.
    EXPECT_EQ(idx[999 * 6 + 5], 999 * 4 + 3);
    EXPECT_EQ(idx[999 * 6 + 1], 999 * 4 + 1);
}

}  // namespace
