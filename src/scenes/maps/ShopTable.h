#pragma once
// What one shop is made of, as data the shared shop frame reads: its items, its turns and their
// places, its sounds, its buttons, its end and its wish list. Each shop supplies one constexpr
// ShopTable; nothing in the frame asks which shop it is.
#include <iterator>
#include <span>

#include "character/BlinkTalk.h"
#include "scenes/kit/OpeningSounds.h"
#include "engine/core/Geometry.h"

namespace shop {

// How a turn picks Mommy's wish. Fixed: items[0]. Modulo: items[r % n]. Mask: items[r & n].
// r is a fresh value of the game's random source; a fixed wish draws none.
enum class Draw { Fixed, Modulo, Mask };

struct WishRule {
    Draw draw;
    unsigned n;
    int items[11];
};

// A spoken line that plays each time the bubble shows this wish.
struct WishVoice {
    int item;
    const char* voice;
};

// Items that stand in for one another: a wish for any of first..last takes any of them.
struct ItemGroup {
    int first, last;
};

using kit::OpeningSound;

// The end of a shop, once its last turn is over.
struct ShopEnd {
    const char* sound;
    int momyZ;            // Mommy goes behind (0) or among (1) the shelves
    bool walks;           // she walks away with her stroller ...
    engine::Vec2 walkTo;  // ... first here, shrinking to walkScale, both in 1.5 s,
    float walkScale;
    engine::Vec2 walkOff;  // ... then off here in 3.5 s
    bool showsNextShop;    // the next-shop arrow appears
    float streetAfter;     // > 0: the street map opens by itself this many seconds later
    float soundSeconds;    // the end sound's length (of its file, rounded up): touches keep quiet until it is over
};

struct ShopTable {
    const char* itemPattern;  // printf pattern with the item number
    int itemCount;
    int capacity;                              // entries of _items
    std::span<const engine::Vec2> itemPlaces;  // where createItem() puts items 1, 2, ...; empty when createUI makes them
    std::span<const OpeningSound> opening;
    character::BlinkTiming blink;  // chopMat
    int place;                     // the shop's map number: its street button and next-shop arrow (scenes/Place.h)
    int turns;
    float firstTurnDelay;
    engine::Vec2 handAnchor;  // the hint hand's anchor point
    engine::Vec2 liftPoint;
    engine::Vec2 landing[3];
    std::span<const WishRule> wishes;  // one per turn
    std::span<const WishVoice> voices;
    std::span<const ItemGroup> groups;
    int swapFrom, swapTo;  // a dragged or given swapFrom shows the picture of swapTo; 0: none
    ShopEnd end;
    bool shifted;  // Mommy stands 60 points further right
};

// Checks a table at compile time: one wish rule per turn, every rule's draw within its
// candidates, every wished item on the shelves, and the item places (if any) one per item.
constexpr bool isConsistent(const ShopTable& t) {
    if (t.itemCount > t.capacity || t.wishes.size() != size_t(t.turns)) return false;
    if (!t.itemPlaces.empty() && t.itemPlaces.size() != size_t(t.itemCount)) return false;
    for (const WishRule& w : t.wishes) {
        unsigned candidates = w.draw == Draw::Fixed ? 1 : w.draw == Draw::Modulo ? w.n : w.n + 1;
        if (candidates == 0 || candidates > std::size(w.items)) return false;
        for (unsigned i = 0; i < candidates; ++i)
            if (w.items[i] < 1 || w.items[i] > t.itemCount) return false;
    }
    return true;
}

// The places every shop shares.
inline constexpr engine::Vec2 kBubblePlace{553, 346};
inline constexpr engine::Rect kDropArea{374, 123, 304, 200};
inline constexpr engine::Vec2 kGivenStart{350, 250};
inline constexpr engine::Vec2 kHandTarget{500, 213};
inline constexpr engine::Vec2 kCrossPlace{520, 330};
inline constexpr engine::Vec2 kBurstPlace{500, 160};
inline constexpr int kHintHandTag = 123;

}  // namespace shop
