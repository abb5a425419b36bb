// Pictures on atlas pages: each inside its page with its border, none on another's border.
#include <gtest/gtest.h>

#include "engine/render/AtlasPacker.h"

namespace {

using engine::AtlasPacker;

struct Placed {
    AtlasPacker::Spot spot;
    int w, h;
};

// The picture with its border, as [x0, x1) x [y0, y1).
bool overlap(const Placed& a, const Placed& b, int pad) {
    if (a.spot.page != b.spot.page) return false;
    return a.spot.x - pad < b.spot.x + b.w + pad && b.spot.x - pad < a.spot.x + a.w + pad &&
           a.spot.y - pad < b.spot.y + b.h + pad && b.spot.y - pad < a.spot.y + a.h + pad;
}

TEST(AtlasPacker, OddSizesLandInsideTheirPagesWithTheirBordersFree) {
    constexpr int kSide = 64, kPad = 1;
    AtlasPacker packer(kSide, kPad);
    // Odd sizes, a row of one pixel, the largest that fits, and many small ones that fill pages.
    std::vector<std::pair<int, int>> sizes = {{7, 3}, {13, 17}, {1, 1}, {31, 9}, {5, 40}, {62, 62}, {62, 1}, {1, 62}};
    for (int i = 0; i < 60; ++i) sizes.push_back({3 + i % 11, 2 + i % 7});
    std::vector<Placed> placed;
    for (auto [w, h] : sizes) {
        Placed p{{}, w, h};
        ASSERT_TRUE(packer.place(w, h, p.spot)) << w << "x" << h;
        EXPECT_GE(p.spot.x - kPad, 0);
        EXPECT_GE(p.spot.y - kPad, 0);
        EXPECT_LE(p.spot.x + w + kPad, kSide);
        EXPECT_LE(p.spot.y + h + kPad, kSide);
        for (const Placed& q : placed) EXPECT_FALSE(overlap(p, q, kPad)) << w << "x" << h << " on " << q.w << "x" << q.h;
        placed.push_back(p);
    }
    int pages = 0;
    for (const Placed& p : placed) pages = std::max(pages, p.spot.page + 1);
    EXPECT_GT(pages, 2);  // the 62 x 62 fills a page alone; the small ones need more than one
    EXPECT_LT(pages, 8);  // and share pages rather than take one each

    AtlasPacker::Spot s;
    EXPECT_FALSE(packer.place(63, 10, s)) << "no room left for its border";
    EXPECT_FALSE(packer.place(0, 5, s));

    // An emptied page is filled again from its top left corner.
    packer.empty(0);
    ASSERT_TRUE(packer.place(62, 62, s));
    EXPECT_EQ(s.page, 0);
    EXPECT_EQ(s.x, kPad);
    EXPECT_EQ(s.y, kPad);
}

// A page needs the rows its shelves take, rounded up to a power of two, and keeps them until it
// is emptied.
TEST(AtlasPacker, APagesHeightFollowsItsShelves) {
    constexpr int kSide = 64, kPad = 1;
    AtlasPacker packer(kSide, kPad);
    EXPECT_EQ(packer.pageHeight(0), 0) << "no page yet";
    struct Step {
        int w, h;
        int page, height;  // where it goes, and the page's height after it
    } steps[] = {
        {10, 1, 0, 4},    // a shelf 3 rows high (the border included)
        {10, 1, 0, 4},    // beside it on the same shelf
        {20, 2, 0, 8},    // a second shelf: rows 3 to 7
        {62, 14, 0, 32},  // a third: rows 7 to 23
        {62, 38, 0, 64},  // the rest of the page, as high as it may be
        {5, 5, 1, 8},     // a page of its own: the first does not grow past the side
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        AtlasPacker::Spot spot;
        ASSERT_TRUE(packer.place(s.w, s.h, spot));
        EXPECT_EQ(spot.page, s.page);
        EXPECT_LE(spot.y + s.h + kPad, packer.pageHeight(spot.page)) << "inside the rows it has";
        EXPECT_EQ(packer.pageHeight(spot.page), s.height);
    }
    packer.empty(0);
    EXPECT_EQ(packer.pageHeight(0), 0);
    EXPECT_EQ(packer.pageHeight(1), 8);
    EXPECT_EQ(packer.pageHeight(7), 0) << "no such page";
}

}  // namespace
