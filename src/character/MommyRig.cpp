/*
 * Builds Mommy out of part pictures by looking everything up in tables. `buildMommy` finds the row
 * of the variant, takes the stored or the default outfit, and walks the body list and then the
 * clothes list. For each part `rowFor` gives the override or the table row, the outfit names the
 * picture if the part is a garment, and the picture goes into the parent with the variant's shift
 * added. The containers and the two entrances are separate helpers that move whole nodes and leave
 * the parts alone.
 */
#include "character/MommyRig.h"

#include <iterator>
#include <span>
#include <string>

#include "character/Outfit.h"
#include "engine/action/Action.h"

namespace character {
namespace {

using engine::Rect;
using engine::Vec2;

// Keys for the tables below. Lookups compare them one by one, so their order here does not affect
// drawing.
enum class Part {
    Shadow,
    StrollerBack,
    StrollerFront,
    Body,
    RightLeg,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    Nose,
    Eyelid,
    Eye,
    Mouth,
    Eyelash,
    Hair,
    Shirt,
    Dress,
    Trousers,
    PlainSkirt,
    Shoes,
    Bag,
};

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopMiddle{0.5f, 1.0f};

struct PartRow {
    Part part;
    const char* file;  // null for the clothes, whose picture the outfit names
    Rect region;       // zero width: the whole picture
    Vec2 position;
    Vec2 anchor;
    int z;
    // Last and defaulted, so a row names it only when the part is turned.
    float rotation = 0;
};

// The one part table, in the order the parts are added: among equal z-orders a later part
// draws over an earlier one (the eye over the eyelid, so the lid shows only in a blink).
constexpr PartRow kParts[] = {
    {Part::Shadow, "character/shadow-mama.png", {}, {520, 37}, kCentre, 20},
    {Part::StrollerBack, "character/xedaymattrong.png", {}, {490, 162}, kCentre, 20},
    {Part::StrollerFront, "character/xedaymatngoai.png", {}, {505, 132}, kCentre, 25},
    {Part::Body, "character/body.png", {}, {641, 208}, kCentre, 21},
    {Part::RightLeg, "character/chanphai.png", {}, {655, 244}, kTopMiddle, 20},
    {Part::Head, "character/dau.png", {}, {659, 431}, kTopMiddle, 25},
    {Part::LeftUpperArm, "character/baptaytrai.png", {}, {678, 314}, kCentre, 23},
    {Part::LeftForearm, "character/khuutaytrai.png", {}, {651, 274}, kCentre, 25},
    {Part::LeftHand, "character/bantay.png", {28, 0, 50, 24}, {615, 255}, kCentre, 25},
    {Part::RightUpperArm, "character/baptayphai.png", {}, {627, 316}, kCentre, 22},
    {Part::RightForearm, "character/khuutayphai.png", {}, {605, 283}, kCentre, 22},
    {Part::RightHand, "character/bantay.png", {0, 0, 28, 24}, {575, 260}, kCentre, 25},
    {Part::Nose, "character/mui.png", {}, {646, 388}, kCentre, 26},
    {Part::Eyelid, "character/mimat.png", {}, {648, 389}, kCentre, 26},
    {Part::Eye, "character/mat.png", {}, {648, 389}, kCentre, 26},
    {Part::Mouth, "character/miengbt.png", {}, {646, 370}, kCentre, 26},
    {Part::Eyelash, "character/longmi.png", {}, {649, 399}, kCentre, 26},
    {Part::Hair, "character/toc.png", {}, {654, 379}, kCentre, 26},
    {Part::Shirt, nullptr, {}, {639, 286}, kCentre, 24},
    {Part::Dress, nullptr, {}, {650, 250}, kCentre, 23},
    {Part::Trousers, nullptr, {}, {651, 264}, kTopMiddle, 23},
    {Part::PlainSkirt, "character/vaydon.png", {}, {654, 210}, kCentre, 23},
    {Part::Shoes, nullptr, {}, {663, 64}, kCentre, 23},
    {Part::Bag, nullptr, {}, {658, 352}, kTopMiddle, 24},
};

// The points where a variant departs from the table (before its shift, which applies to them too).
struct Override {
    RigVariant variant;
    PartRow row;
};
// An override replaces the whole table row, so it repeats the file, region, anchor and z-order
// even where only the position differs, as with the menu's shirt at x 637 instead of 639. The
// first match wins, so give a variant one row for a part.
constexpr Override kOverrides[] = {
    {RigVariant::Menu, {Part::Shirt, nullptr, {}, {637, 286}, kCentre, 24}},
    {RigVariant::Menu, {Part::Shoes, nullptr, {}, {660, 64}, kCentre, 23}},
    // In the dressing room the left arm is bent up about the forearm's and hand's top-right corners,
    // and the right arm hangs behind the body.
    {RigVariant::DressingRoom, {Part::LeftForearm, "character/khuutaytrai.png", {}, {680, 296}, {1, 1}, 25, -25}},
    {RigVariant::DressingRoom, {Part::LeftHand, "character/bantay.png", {28, 0, 50, 24}, {656, 258}, {1, 1}, 25, -25}},
    {RigVariant::DressingRoom, {Part::RightUpperArm, "character/baptayphai.png", {}, {627, 316}, kCentre, 20}},
    {RigVariant::DressingRoom, {Part::Shirt, nullptr, {}, {640, 286}, kCentre, 24}},
};

// Parts are added in the order of these lists, which therefore decides what covers what at equal
// z-order. Keep the eyelid before the eye: both have z-order 26, and the other way round the lid
// would cover the open eye.
constexpr Part kBodyWithStroller[] = {
    Part::Shadow,       Part::StrollerBack, Part::StrollerFront, Part::Body,          Part::RightLeg,     Part::Head,
    Part::LeftUpperArm, Part::LeftForearm,  Part::LeftHand,      Part::RightUpperArm, Part::RightForearm, Part::RightHand,
    Part::Nose,         Part::Eyelid,       Part::Eye,           Part::Mouth,         Part::Eyelash,      Part::Hair,
};
// The right arm is its upper part alone here; the forearm and hand are not built.
constexpr Part kBodyDressingRoom[] = {
    Part::Body, Part::RightLeg, Part::Head, Part::LeftUpperArm, Part::LeftForearm, Part::LeftHand, Part::RightUpperArm,
    Part::Nose, Part::Eyelid,   Part::Eye,  Part::Mouth,        Part::Eyelash,     Part::Hair,
};
constexpr Part kClothesMenu[] = {Part::Shirt, Part::PlainSkirt, Part::Shoes};
constexpr Part kClothesShop[] = {Part::Shirt, Part::Dress, Part::Trousers, Part::PlainSkirt, Part::Shoes, Part::Bag};
constexpr Part kClothesDressingRoom[] = {Part::Shirt, Part::PlainSkirt, Part::Dress, Part::Trousers, Part::Shoes, Part::Bag};

struct VariantRow {
    RigVariant variant;
    Vec2 shift;
    std::span<const Part> body;
    std::span<const Part> clothes;
    bool readsOutfit;
};
// The shift is added last, after overrides and the bag's own position. The body at (641, 208)
// stands at (701, 208) in the cosmetics shop, and at (671, 183) in the dressing room, where taking
// away the offset (-30, 25) means adding (30, -25).
constexpr VariantRow kVariants[] = {
    {RigVariant::Menu, {0, 0}, kBodyWithStroller, kClothesMenu, false},
    {RigVariant::Shop, {0, 0}, kBodyWithStroller, kClothesShop, true},
    {RigVariant::CosmeticsShop, {60, 0}, kBodyWithStroller, kClothesShop, true},
    {RigVariant::DressingRoom, Vec2{0, 0} - kDressingRoomOffset, kBodyDressingRoom, kClothesDressingRoom, false},
};

const VariantRow& variantRow(RigVariant v) {
    for (const VariantRow& r : kVariants)
        if (r.variant == v) return r;
    // A variant without a row is built with the menu's lists, shift and plain outfit.
    return kVariants[0];
}

PartRow rowFor(RigVariant v, Part p) {
    for (const Override& o : kOverrides)
        if (o.variant == v && o.row.part == p) return o.row;
    for (const PartRow& r : kParts)
        if (r.part == p) return r;
    // Each part has a row now; a new part without one would be drawn as a second shadow.
    return kParts[0];
}

// The garment a clothes part shows, which the outfit names; false for the body's parts.
bool garmentOf(Part p, Garment& g) {
    // The plain skirt answers false as well, because its file is fixed in the table. On false `g`
    // is left unset, so read it only after true.
    switch (p) {
        case Part::Shirt: g = Garment::Shirt; return true;
        case Part::Dress: g = Garment::Dress; return true;
        case Part::Trousers: g = Garment::Trousers; return true;
        case Part::Shoes: g = Garment::Shoes; return true;
        case Part::Bag: g = Garment::Bag; return true;
        default: return false;
    }
}

// Clothes that do not show are still built, only hidden, so the rig has pointers to them and a
// scene can switch them on without building again.
bool visibleIn(Part p, const ShownClothes& s) {
    switch (p) {
        case Part::Shirt: return s.shirt;
        case Part::Dress: return s.dress;
        case Part::Trousers: return s.trousers;
        case Part::PlainSkirt: return s.plainSkirt;
        default: return true;
    }
}

// Parts that fall to the default get no pointer in the rig and are reached only through the
// parent.
void keep(MommyRig& rig, Part p, engine::Picture* pic) {
    switch (p) {
        case Part::Eye: rig.eye = pic; break;
        case Part::Mouth: rig.mouth = pic; break;
        case Part::Shirt: rig.shirt = pic; break;
        case Part::Dress: rig.dress = pic; break;
        case Part::Trousers: rig.trousers = pic; break;
        case Part::PlainSkirt: rig.plainSkirt = pic; break;
        case Part::Shoes: rig.shoes = pic; break;
        case Part::Bag: rig.bag = pic; break;
        default: break;
    }
}

}  // namespace

// These are table points, before any shift: bag 3 ends at (733, 294) in the cosmetics shop. A
// caller that places a bag itself has to add the variant's shift too.
engine::Vec2 bagPosition(int bagId) { return bagId == 3 || bagId == 6 ? Vec2{673, 294} : Vec2{658, 352}; }

MommyRig buildMommy(engine::Node& parent, RigVariant variant) {
    const VariantRow& v = variantRow(variant);
    // The default outfit is state 0 with every number 1: shirt 1 over the plain skirt, with shoes
    // 1.
    const Outfit outfit = v.readsOutfit ? Outfit::load() : Outfit{};
    const ShownClothes shown = outfit.shown();
    MommyRig rig;
    auto add = [&](Part p) {
        PartRow row = rowFor(variant, p);
        if (p == Part::Bag) row.position = bagPosition(outfit.bag);
        Garment garment;
        // The rows with a null file are exactly the five garments `garmentOf` accepts, so null
        // never reaches "%s". A new part without a file needs a case there.
        const engine::FormattedName file =
            garmentOf(p, garment) ? outfit.picture(garment) : engine::FormattedName("%s", row.file);
        // The two hands share one picture: the right is the first 28 points of its width, the left
        // the 50 after them.
        auto pic = row.region.width > 0 ? parent.make<engine::Picture>(file, row.region) : parent.make<engine::Picture>(file);
        pic->setPosition(row.position + v.shift);
        pic->setAnchor(row.anchor);
        pic->setRotation(row.rotation);
        pic->setVisible(visibleIn(p, shown));
        // The parent takes ownership and returns the plain pointer, so what the rig holds is valid
        // only while the part stays in the tree.
        keep(rig, p, parent.add(std::move(pic), row.z));
    };
    for (Part p : v.body) add(p);
    for (Part p : v.clothes) add(p);
    return rig;
}

ContentNodes addContentNodes(engine::Node& layer) {
    ContentNodes n;
    n.content = layer.add(layer.make<engine::Node>(), 1);
    n.momy = n.content->add(layer.make<engine::Node>(), 30);
    return n;
}

void slideIn(engine::Node& momyNode) {
    // The start is set at once, so she is not seen at her resting place before the slide begins.
    momyNode.setPosition(300, 0);
    momyNode.runAction(engine::moveTo(1, {0, 0}));
}

void slideInMirrored(engine::Node& contentNode, engine::Node& momyNode) {
    momyNode.setPosition(300, 0);
    momyNode.runAction(engine::sequence(engine::moveTo(1, {0, 0}), engine::moveTo(0.4f, {50, 0}), engine::moveTo(0.4f, {0, 0})));
    // Scale -1 turns x into -x and the position adds 800. The body at 641 rests at 159; at the
    // start, with its container 300 further along, it is at 800 - 941 = -141, beyond the left
    // edge.
    contentNode.setScaleX(-1);
    contentNode.setPosition(800, 0);
}

}  // namespace character
