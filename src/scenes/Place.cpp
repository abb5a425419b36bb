/*
 * Holds one constant table of places and answers lookups on it. A map number doubles as the table
 * index, so finding a place takes a bounds check and one array access. The street is stored
 * forwards only, in `after`, and the way back is found by searching for the building that leads to
 * the given number. Results point into the static table, so callers never free them.
 */
#include "scenes/Place.h"

#include <iterator>

#include "scenes/maps/MapPlay0.h"
#include "scenes/maps/MapPlay1.h"
#include "scenes/maps/MapPlay2.h"
#include "scenes/maps/MapPlay3.h"
#include "scenes/maps/MapPlay4.h"

namespace {

constexpr Place kPlaces[] = {
    {.number = 0,
     .create = &MapPlay0::createScene,
     .folders = {"mapplay0"},
     .building = {.picture = "selectmap/manhome.png",
                  .at = {213, 100},
                  .streetOffset = 0,
                  .goButton = {370, 174},
                  .goVoice = "amthanh/chooselevel/home.mp3"},
     .after = 1,
     .nextShop = -1},
    {.number = 1,
     .create = &MapPlay1::createScene,
     .folders = {"mapplay1", "bggirl"},
     .building = {.picture = "selectmap/manfood.png",
                  .at = {755, 110},
                  .streetOffset = -600,
                  .goButton = {310, 174},
                  .goVoice = "amthanh/chooselevel/FoodMarket.mp3"},
     .after = 3,
     .nextShop = 2},
    // Reached only through the food market's arrow; its street button drives on to the toy shop.
    {.number = 2, .create = &MapPlay2::createScene, .folders = {"mapplay2"}, .building = {}, .after = 3, .nextShop = -1},
    {.number = 3,
     .create = &MapPlay3::createScene,
     .folders = {"mapplay3"},
     .building = {.picture = "selectmap/mantoy.png",
                  .at = {1330, 108},
                  .streetOffset = -1140,
                  .goButton = {340, 174},
                  .goVoice = "amthanh/chooselevel/toyshop.mp3"},
     .after = 4,
     .nextShop = -1},
    // The end of the street: the shop goes back to it by itself and has no street button.
    {.number = 4,
     .create = &MapPlay4::createScene,
     .folders = {"mapplay4"},
     .building = {.picture = "selectmap/mantrangdiem.png",
                  .at = {1813, 110},
                  .streetOffset = -1560,
                  .goButton = {560, 174},
                  .goVoice = "amthanh/chooselevel/Cosmeticsshop.mp3"},
     .after = -1,
     .nextShop = -1},
};

// The table is looked up by index.
constexpr bool numberedInOrder() {
    for (int i = 0; i < int(std::size(kPlaces)); ++i)
        if (kPlaces[i].number != i) return false;
    return true;
}
// A skipped or misplaced number stops the build here, since findPlace would otherwise hand out the
// wrong place.
static_assert(numberedInOrder());

bool onStreet(const Place& p) { return p.building.picture != nullptr; }

}  // namespace

std::span<const Place> places() { return kPlaces; }

const Place* findPlace(int number) {
    if (number < 0 || number >= int(std::size(kPlaces))) return nullptr;
    return &kPlaces[number];
}

// An `after` of -1 fails findPlace's range check, so place 4 gives null just as an unknown number
// does.
const Place* nextOnStreet(int number) {
    const Place* p = findPlace(number);
    return p ? findPlace(p->after) : nullptr;
}

const Place* previousOnStreet(int number) {
    // Places 1 and 2 both lead to 3, but 2 has no building, so onStreet rules it out and paging
    // back from 3 gives 1 whatever the row order. Nothing leads to 0, which gives null.
    for (const Place& p : kPlaces)
        if (onStreet(p) && p.after == number) return &p;
    return nullptr;
}
