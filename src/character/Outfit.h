#pragma once
// Mommy's outfit as the dressing room chooses it and the shops show it: its kind ("state": the
// plain skirt, trousers or a dress) and the picture number of each garment, kept in the
// settings store under their keys.
#include "engine/core/FormattedName.h"

namespace character {

enum class Garment { Shirt, Dress, Trousers, Shoes, Bag };

// Which of the garments that depend on the kind show; shoes and bag always do.
struct ShownClothes {
    bool shirt, dress, trousers, plainSkirt;
};

struct Outfit {
    int state = 0;  // 0 shirt over the plain skirt, 1 shirt and trousers, 2 dress
    int shirt = 1, dress = 1, trousers = 1, shoes = 1, bag = 1;

    // The stored outfit; a key never stored reads as its default, and a stored value the game
    // cannot show (a file edited by hand, an older game) as the default too, with one warning.
    static Outfit load();
    // Stores every key, kind first, with one flush.
    void save() const;
    // Puts on garment number `number`, as a landing in the dressing room does: trousers and a
    // dress set the kind, a shirt after a dress brings back the trousers; the new kind (where it
    // is set) and the number are stored, with one flush.
    void wear(Garment garment, int number);

    ShownClothes shown() const;
    int number(Garment garment) const;
    // The picture Mommy wears for the garment's number now (made without the heap, as a landing
    // changes it during a frame).
    engine::FormattedName picture(Garment garment) const;
    static engine::FormattedName picture(Garment garment, int number);
};

}  // namespace character
