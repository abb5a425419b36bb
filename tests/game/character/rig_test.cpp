/*
 * Builds Mommy in her four variants and checks where her parts stand, which clothes they show and
 * how she enters the screen. The shop is the baseline: its parts are checked against a table of
 * points, and the cosmetics shop and dressing room are then compared with it by an offset. Outfit
 * tests write the stored settings first and build afterwards, since the build is what reads them.
 * Most tests hang the parts on a plain node, but the entrance test needs a running layer because
 * its slides take time.
 */
#include <set>

#include "CharacterFixture.h"
#include "app/StoredKeys.h"
#include "character/MommyRig.h"

namespace {

using character::RigVariant;
using engine::Vec2;

class RigTest : public test::CharacterFixture {
protected:
    character::MommyRig build(engine::Node& host, RigVariant v) { return character::buildMommy(host, v); }
    // Writes the six values unchecked, so a test can also store numbers that no garment has. It
    // must run before the build that is meant to see them.
    void storeOutfit(int state, int shirt, int dress, int trousers, int shoes, int bag) {
        GameApp::setInt(keys::kState, state);
        GameApp::setInt(keys::kShirt, shirt);
        GameApp::setInt(keys::kDress, dress);
        GameApp::setInt(keys::kTrousers, trousers);
        GameApp::setInt(keys::kShoes, shoes);
        GameApp::setInt(keys::kBag, bag);
    }
};

// Positions are sums of float offsets, so they are compared within a hundredth of a point instead
// of exactly.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
}

// Anchor points on screen in a shop with nothing stored: the part table itself.
TEST_F(RigTest, ShopPartsStandAtTheirPointsWithTheDefaultOutfit) {
    engine::Node host(stage.context());
    auto rig = build(host, RigVariant::Shop);
    struct Row {
        const char* file;
        Vec2 at;
        Vec2 anchor;
        int z;
    };
    // An anchor of {0.5, 1} puts the point at the middle of the part's top edge, as y grows
    // upward. Such a part hangs from its point, and a taller picture would reach further down
    // without moving its top.
    const Row rows[] = {
        {"character/shadow-mama.png", {520, 37}, {0.5f, 0.5f}, 20},
        {"character/xedaymattrong.png", {490, 162}, {0.5f, 0.5f}, 20},
        {"character/xedaymatngoai.png", {505, 132}, {0.5f, 0.5f}, 25},
        {"character/body.png", {641, 208}, {0.5f, 0.5f}, 21},
        {"character/chanphai.png", {655, 244}, {0.5f, 1}, 20},
        {"character/dau.png", {659, 431}, {0.5f, 1}, 25},
        {"character/mimat.png", {648, 389}, {0.5f, 0.5f}, 26},
        {"character/mat.png", {648, 389}, {0.5f, 0.5f}, 26},
        {"character/miengbt.png", {646, 370}, {0.5f, 0.5f}, 26},
        {"character/ao_1.png", {639, 286}, {0.5f, 0.5f}, 24},
        {"character/vay_1.png", {650, 250}, {0.5f, 0.5f}, 23},
        {"character/quan_1.png", {651, 264}, {0.5f, 1}, 23},
        {"character/vaydon.png", {654, 210}, {0.5f, 0.5f}, 23},
        {"character/giay_1.png", {663, 64}, {0.5f, 0.5f}, 23},
        {"character/tui_1.png", {658, 352}, {0.5f, 1}, 24},
    };
    for (const Row& r : rows) {
        auto* p = part(host, r.file);
        if (!p) continue;
        expectNear(shownAt(*p), r.at, r.file);
        EXPECT_EQ(p->anchor(), r.anchor) << r.file;
        EXPECT_EQ(p->zOrder(), r.z) << r.file;
    }
    // Both hands are cut from one picture: the right hand its first 28 pixels, the left the 50 after.
    auto hands = showing(host, "character/bantay.png");
    ASSERT_EQ(hands.size(), 2u);
    // The two hands show the same file, so only the cut region tells them apart; the indices count
    // on the left hand coming first.
    EXPECT_EQ(hands[0]->region(), (engine::Rect{28, 0, 50, 24}));
    expectNear(shownAt(*hands[0]), {615, 255}, "left hand");
    EXPECT_EQ(hands[1]->region(), (engine::Rect{0, 0, 28, 24}));
    expectNear(shownAt(*hands[1]), {575, 260}, "right hand");
    // The eye is added after the eyelid, so the lid shows only while the eye is hidden.
    auto kids = host.children();
    // The position in the child list matters here because lid and eye share z-order 26, so the
    // later of the two is drawn on top.
    auto order = [&](const char* f) { return std::find(kids.begin(), kids.end(), part(host, f)) - kids.begin(); };
    EXPECT_LT(order("character/mimat.png"), order("character/mat.png"));
    EXPECT_EQ(rig.eye, part(host, "character/mat.png"));
    EXPECT_EQ(rig.mouth, part(host, "character/miengbt.png"));
    // The table names 15 parts and the hands make 17; the other 7 are counted here but their
    // points are not checked in this test.
    EXPECT_EQ(host.children().size(), 24u);
}

// The cosmetics shop shows every part, stroller and shadow included, 60 points further right;
// the dressing room every part it has 30 right and 25 down, arms posed, no stroller.
TEST_F(RigTest, VariantsShiftEveryPartOfTheShop) {
    engine::Node shop(stage.context()), cosmetics(stage.context()), room(stage.context());
    build(shop, RigVariant::Shop);
    build(cosmetics, RigVariant::CosmeticsShop);
    auto roomRig = build(room, RigVariant::DressingRoom);

    // The loop below pairs parts by index, so both lists must have the same length and the same
    // order. The body, for example, moves from 641 to 701.
    ASSERT_EQ(cosmetics.children().size(), shop.children().size());
    for (size_t i = 0; i < shop.children().size(); ++i) {
        auto* s = shop.children()[i];
        auto* c = cosmetics.children()[i];
        EXPECT_EQ(c->shownFile(), s->shownFile());
        expectNear(shownAt(*c), shownAt(*s) + Vec2{60, 0}, s->shownFile());
    }

    for (const char* gone :
         {"character/shadow-mama.png", "character/xedaymattrong.png", "character/xedaymatngoai.png", "character/khuutayphai.png"})
        EXPECT_TRUE(showing(room, gone).empty()) << gone;
    ASSERT_EQ(showing(room, "character/bantay.png").size(), 1u);  // the left hand only

    // These three have points of their own in the room, so the plain shift from the shop does not
    // hold for them; they are checked separately further down.
    const std::set<std::string> posed = {"character/khuutaytrai.png", "character/bantay.png", "character/ao_1.png"};
    for (auto* s : shop.children()) {
        // A file that does not appear exactly once in the room has no single partner to compare
        // with, which also skips the parts the room leaves out.
        if (posed.count(s->shownFile()) || showing(room, s->shownFile()).size() != 1) continue;
        auto* r = part(room, s->shownFile());
        expectNear(shownAt(*r), shownAt(*s) + Vec2{30, -25}, s->shownFile());
    }
    auto* forearm = part(room, "character/khuutaytrai.png");
    auto* hand = part(room, "character/bantay.png");
    // The points are written before the room's shift: the forearm's 680, 296 shows at 710, 271 and
    // the hand's 656, 258 at 686, 233. Both turn about their top right corner.
    for (auto [pic, at] : {std::pair{forearm, Vec2{680, 296}}, std::pair{hand, Vec2{656, 258}}}) {
        EXPECT_EQ(pic->anchor(), (Vec2{1, 1}));
        EXPECT_FLOAT_EQ(pic->rotation(), -25);
        expectNear(shownAt(*pic), at + Vec2{30, -25}, pic->shownFile());
    }
    EXPECT_EQ(part(room, "character/baptayphai.png")->zOrder(), 20);  // behind the body (21)
    // The room's shirt starts from 640 where the shop's starts from 639, so it shows at 670, 261
    // and would miss the plain shift by one point.
    expectNear(shownAt(*roomRig.shirt), Vec2{640, 286} + Vec2{30, -25}, "room shirt");
    // The constant itself is {-30, 25}, the opposite of the shift seen on the parts, so code using
    // it has to subtract it.
    EXPECT_EQ(Vec2{} - character::kDressingRoomOffset, (Vec2{30, -25}));

    // Its clothes in their order, the dress and trousers hidden, kept for swapping.
    std::vector<std::string> clothes;
    // Picks the clothes by the rig's pointers, not by file name, and so also proves that the rig
    // points at nodes that really hang in the room.
    for (auto* c : room.children())
        if (c == roomRig.shirt || c == roomRig.plainSkirt || c == roomRig.dress || c == roomRig.trousers || c == roomRig.shoes ||
            c == roomRig.bag)
            clothes.push_back(c->shownFile() + (c->isVisible() ? "" : " hidden"));
    // Drawing order sorts by z-order first: shirt and bag (24) after the others (23).
    EXPECT_EQ(clothes,
              (std::vector<std::string>{"character/vaydon.png", "character/vay_1.png hidden", "character/quan_1.png hidden",
                                        "character/giay_1.png", "character/ao_1.png", "character/tui_1.png"}));
    EXPECT_EQ(roomRig.eye, part(room, "character/mat.png"));
}

TEST_F(RigTest, StoredOutfitDressesTheShopsButNotTheMenuOrTheRoom) {
    struct Case {
        int state;
        bool shirt, dress, trousers, plainSkirt;
    };
    for (Case c : {Case{0, true, false, false, true}, Case{1, true, false, true, false}, Case{2, false, true, false, false}}) {
        // Each garment gets a different number, so a value read from the wrong key would show up
        // as a wrong picture. The state changes only what is visible: hidden garments still carry
        // their stored picture.
        storeOutfit(c.state, 3, 4, 5, 2, 6);
        engine::Node host(stage.context());
        auto rig = build(host, RigVariant::Shop);
        EXPECT_EQ(rig.shirt->shownFile(), "character/ao_3.png");
        EXPECT_EQ(rig.dress->shownFile(), "character/vay_4.png");
        EXPECT_EQ(rig.trousers->shownFile(), "character/quan_5.png");
        EXPECT_EQ(rig.shoes->shownFile(), "character/giay_2.png");
        EXPECT_EQ(rig.bag->shownFile(), "character/tui_6.png");
        EXPECT_EQ(rig.shirt->isVisible(), c.shirt) << c.state;
        EXPECT_EQ(rig.dress->isVisible(), c.dress) << c.state;
        EXPECT_EQ(rig.trousers->isVisible(), c.trousers) << c.state;
        EXPECT_EQ(rig.plainSkirt->isVisible(), c.plainSkirt) << c.state;
        EXPECT_TRUE(rig.shoes->isVisible() && rig.bag->isVisible());
    }

    // Whatever is stored, the menu shows shirt 1 over the plain skirt and shoes 1, without a bag;
    // the dressing room starts in the plain outfit with bag 1.
    engine::Node menu(stage.context()), room(stage.context());
    // The loop's last outfit is still stored here, state 2 with shirt 3 and bag 6, so seeing shirt
    // 1 proves that the menu does not use it.
    auto m = build(menu, RigVariant::Menu);
    auto r = build(room, RigVariant::DressingRoom);
    EXPECT_EQ(m.shirt->shownFile(), "character/ao_1.png");
    expectNear(shownAt(*m.shirt), {637, 286}, "menu shirt");
    EXPECT_EQ(m.shoes->shownFile(), "character/giay_1.png");
    expectNear(shownAt(*m.shoes), {660, 64}, "menu shoes");
    EXPECT_TRUE(m.plainSkirt->isVisible());
    // The menu leaves these three parts out, so code that handles a rig of any variant must check
    // the pointers before using them. That is also why the menu has 21 children against the shop's
    // 24.
    EXPECT_EQ(m.dress, nullptr);
    EXPECT_EQ(m.trousers, nullptr);
    EXPECT_EQ(m.bag, nullptr);
    EXPECT_EQ(menu.children().size(), 21u);
    EXPECT_EQ(r.shirt->shownFile(), "character/ao_1.png");
    EXPECT_TRUE(r.shirt->isVisible() && r.plainSkirt->isVisible());
    EXPECT_EQ(r.bag->shownFile(), "character/tui_1.png");
}

// A stored outfit that no dressing room wrote (a hand-edited file, an older game): each value
// out of range is worn as its default, with one warning for all of them and no missing picture.
TEST_F(RigTest, OutOfRangeOutfitValuesAreWornAsTheirDefaultsWithOneWarning) {
    // State 7, shirt 99, trousers -1 and bag 0 are out of range, while dress 3 and shoes 4 are
    // valid and must survive. State falls back to 0, the shirt over the plain skirt.
    storeOutfit(7, 99, 3, -1, 4, 0);
    engine::Node host(stage.context()), again(stage.context());
    auto rig = build(host, RigVariant::Shop);
    build(again, RigVariant::CosmeticsShop);
    EXPECT_EQ(rig.shirt->shownFile(), "character/ao_1.png");
    EXPECT_EQ(rig.dress->shownFile(), "character/vay_3.png");
    EXPECT_EQ(rig.trousers->shownFile(), "character/quan_1.png");
    EXPECT_EQ(rig.shoes->shownFile(), "character/giay_4.png");
    EXPECT_EQ(rig.bag->shownFile(), "character/tui_1.png");
    EXPECT_TRUE(rig.shirt->isVisible() && rig.plainSkirt->isVisible());
    EXPECT_FALSE(rig.dress->isVisible() || rig.trousers->isVisible());
    const auto warnings = traced("warning:");
    // Two rigs were built from the same bad values, so the second build must not repeat the
    // warning.
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* bad : {"state=7", "idao=99", "idquan=-1", "idtui=0"})
        EXPECT_NE(warnings[0].find(bad), std::string::npos) << bad;
}

TEST_F(RigTest, BagHangsLowerForTheLongStrappedBags) {
    for (int id = 1; id <= 6; ++id) {
        storeOutfit(0, 1, 1, 1, 1, id);
        engine::Node host(stage.context());
        auto rig = build(host, RigVariant::Shop);
        // Bags 3 and 6 hang 15 points further right and 58 lower than the others; the anchor stays
        // at the top edge for all six.
        Vec2 want = id == 3 || id == 6 ? Vec2{673, 294} : Vec2{658, 352};
        expectNear(shownAt(*rig.bag), want, "bag " + std::to_string(id));
        EXPECT_EQ(rig.bag->anchor(), (Vec2{0.5f, 1}));
    }
}

TEST_F(RigTest, EntrancesSlideMommyIn) {
    auto* layer = runBareLayer();
    auto shop = character::addContentNodes(*layer);
    character::buildMommy(*shop.momy, RigVariant::Shop);
    character::slideIn(*shop.momy);
    auto* body = part(*shop.momy, "character/body.png");
    expectNear(shownAt(*body), {941, 208}, "shop start");
    // The slide covers 300 points in one second at an even pace: 941 at the start, 791 halfway,
    // 641 at the end. The 0.6 s that follow leave a tenth to spare.
    seconds(0.5);
    expectNear(shownAt(*body), {791, 208}, "shop halfway");
    seconds(0.6);
    expectNear(shownAt(*body), {641, 208}, "shop settled");
    EXPECT_EQ(shop.content->zOrder(), 1);
    EXPECT_EQ(shop.momy->zOrder(), 30);

    // The menu: mirrored, so the body shows at 800 - 641; in from the left, 50 points past, back.
    auto menu = character::addContentNodes(*layer);
    character::buildMommy(*menu.momy, RigVariant::Menu);
    // The body's x on screen goes from -141 to 159 in one second, back to 109 in 0.4 s and to 159
    // again in another 0.4 s. Mirroring turns each x into 800 - x.
    character::slideInMirrored(*menu.content, *menu.momy);
    body = part(*menu.momy, "character/body.png");
    expectNear(shownAt(*body), {800 - 941, 208}, "menu start");
    seconds(1.0);
    expectNear(shownAt(*body), {800 - 641, 208}, "menu arrived");
    seconds(0.4);
    expectNear(shownAt(*body), {800 - 691, 208}, "menu recoil");
    seconds(0.41);
    expectNear(shownAt(*body), {800 - 641, 208}, "menu settled");
    auto* stroller = part(*menu.momy, "character/xedaymatngoai.png");
    expectNear(shownAt(*stroller), {800 - 505, 132}, "menu stroller");
}

}  // namespace
