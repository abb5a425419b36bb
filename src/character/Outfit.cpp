/*
 * Reads, changes and stores the outfit through two tables: one gives each garment its key, field,
 * picture pattern and highest number, the other says which clothes each kind shows. `load` checks
 * stored values against them, `wear` updates the fields and the store together, and `shown` and
 * `picture` turn the numbers into what is displayed.
 */
#include "character/Outfit.h"

#include <string>

#include "app/GameApp.h"
#include "app/StoredKeys.h"
#include "engine/core/Log.h"

namespace character {
namespace {

// What a landing does to the kind: any kind becomes `to`, or only `from` does; -1 leaves it.
struct KindChange {
    int from, to;
};
constexpr int kAnyKind = -1;
constexpr KindChange kKeepsKind{kAnyKind, -1};

struct GarmentRow {
    Garment garment;
    const char* key;
    // A pointer to member, so one loop can load or save all the garments.
    int Outfit::*field;
    const char* pattern;  // the worn picture, numbered with the garment
    int count;            // the numbers the dressing room offers: 1 to count
    KindChange wearing;
};
constexpr GarmentRow kGarments[] = {
    {Garment::Shirt, keys::kShirt, &Outfit::shirt, "character/ao_%i.png", 5, {2, 1}},
    {Garment::Dress, keys::kDress, &Outfit::dress, "character/vay_%i.png", 5, {kAnyKind, 2}},
    {Garment::Trousers, keys::kTrousers, &Outfit::trousers, "character/quan_%i.png", 6, {kAnyKind, 1}},
    {Garment::Shoes, keys::kShoes, &Outfit::shoes, "character/giay_%i.png", 6, kKeepsKind},
    {Garment::Bag, keys::kBag, &Outfit::bag, "character/tui_%i.png", 6, kKeepsKind},
};

struct KindRow {
    int state;
    ShownClothes shown;
};
constexpr KindRow kKinds[] = {
    {0, {.shirt = true, .dress = false, .trousers = false, .plainSkirt = true}},
    {1, {.shirt = true, .dress = false, .trousers = true, .plainSkirt = false}},
    {2, {.shirt = false, .dress = true, .trousers = false, .plainSkirt = false}},
};
// Must equal the highest state in `kKinds`, as `load` accepts states up to it.
constexpr int kLastKind = 2;

const GarmentRow& row(Garment g) {
    for (const GarmentRow& r : kGarments)
        if (r.garment == g) return r;
    return kGarments[0];
}

}  // namespace

Outfit Outfit::load() {
    Outfit o;
    std::string outside;
    auto note = [&](const char* key, int v) {
        outside += (outside.empty() ? "" : ", ") + std::string(key) + "=" + std::to_string(v);
    };
    const int state = GameApp::getInt(keys::kState, 0);
    // Each value is judged alone: a bad one keeps its default and the rest still load. Number 6 is
    // kept for shoes but turns a shirt, which has 5, into shirt 1.
    if (state >= 0 && state <= kLastKind) o.state = state;
    else note(keys::kState, state);
    for (const GarmentRow& r : kGarments) {
        const int v = GameApp::getInt(r.key, 1);
        if (v >= 1 && v <= r.count) o.*r.field = v;
        else note(r.key, v);
    }
    if (engine::Log* log = GameApp::log(); log && !outside.empty())
        log->warnOnce("outfit-range", "stored outfit out of range (%s); Mommy wears the default for it", outside.c_str());
    return o;
}

void Outfit::save() const {
    GameApp::setInt(keys::kState, state, false);
    for (const GarmentRow& r : kGarments) GameApp::setInt(r.key, this->*r.field, false);
    GameApp::flush();
}

void Outfit::wear(Garment garment, int n) {
    const GarmentRow& r = row(garment);
    const KindChange& change = r.wearing;
    // A shirt changes the kind only from 2 to 1; in state 0 the plain skirt stays on.
    if (change.to >= 0 && (change.from == kAnyKind || change.from == state)) {
        state = change.to;
        GameApp::setInt(keys::kState, state, false);
    }
    // `n` is not checked: one outside 1 to `count` would be stored, and the next `load` would
    // replace it with 1.
    this->*r.field = n;
    GameApp::setInt(r.key, n, false);
    GameApp::flush();
}

ShownClothes Outfit::shown() const {
    for (const KindRow& k : kKinds)
        if (k.state == state) return k.shown;
    // An unknown state shows the shirt and plain skirt.
    return kKinds[0].shown;
}

int Outfit::number(Garment garment) const { return this->*row(garment).field; }

engine::FormattedName Outfit::picture(Garment garment) const { return picture(garment, number(garment)); }

// Trousers with number 3 give "character/quan_3.png".
engine::FormattedName Outfit::picture(Garment garment, int n) { return engine::FormattedName(row(garment).pattern, n); }

}  // namespace character
