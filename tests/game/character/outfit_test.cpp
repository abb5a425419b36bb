#include "CharacterFixture.h"
#include "character/Outfit.h"

namespace {

using character::Garment;
using character::Outfit;

class OutfitTest : public test::CharacterFixture {
protected:
    void SetUp() override { runBareLayer(); }
    std::vector<std::string> writes() const { return traced("settings "); }
};

// What a choice in the dressing room does, from each kind: which keys are written (the kind
// before the number, and only where the choice sets it), what shows, and that a shop loads back
// exactly what was worn.
TEST_F(OutfitTest, WearingStoresTheKindAndNumberAndAShopLoadsWhatWasWorn) {
    struct Case {
        int kind;
        Garment garment;
        int number;
        std::vector<std::string> written;
        int kindAfter;
        bool shirt, dress, trousers, plainSkirt;
    };
    const Case cases[] = {
        {0, Garment::Trousers, 3, {"settings state=1", "settings idquan=3", "settings flush"}, 1, true, false, true, false},
        {1, Garment::Trousers, 2, {"settings state=1", "settings idquan=2", "settings flush"}, 1, true, false, true, false},
        {0, Garment::Dress, 5, {"settings state=2", "settings idvay=5", "settings flush"}, 2, false, true, false, false},
        // Back from a dress a shirt brings the trousers back; over the plain skirt it keeps it.
        {2, Garment::Shirt, 4, {"settings state=1", "settings idao=4", "settings flush"}, 1, true, false, true, false},
        {0, Garment::Shirt, 2, {"settings idao=2", "settings flush"}, 0, true, false, false, true},
        {2, Garment::Shoes, 6, {"settings idgiay=6", "settings flush"}, 2, false, true, false, false},
        {1, Garment::Bag, 3, {"settings idtui=3", "settings flush"}, 1, true, false, true, false},
    };
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " garment " + std::to_string(int(c.garment));
        Outfit worn;
        worn.state = c.kind;
        worn.save();
        const size_t before = writes().size();
        worn.wear(c.garment, c.number);
        const auto all = writes();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()), c.written) << what;
        EXPECT_EQ(worn.state, c.kindAfter) << what;
        const auto shown = worn.shown();
        EXPECT_EQ((std::vector<bool>{shown.shirt, shown.dress, shown.trousers, shown.plainSkirt}),
                  (std::vector<bool>{c.shirt, c.dress, c.trousers, c.plainSkirt}))
            << what;
        const Outfit loaded = Outfit::load();
        EXPECT_EQ(loaded.state, worn.state) << what;
        EXPECT_EQ(loaded.number(c.garment), c.number) << what;
        EXPECT_EQ(std::string_view(loaded.picture(c.garment)), std::string_view(Outfit::picture(c.garment, c.number))) << what;
    }
}

}  // namespace
