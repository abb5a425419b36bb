// The whole game from launch: the street's Go at home opens the dressing room; Mommy is dressed
// there and wears that outfit in the food market. And the menu's reset of the outfit kind.
#include "RoomFixture.h"
#include "character/MommyRig.h"

namespace {

using engine::Node;
using engine::Vec2;

// These tests reach each scene by its buttons, so the outfit passes from room to shop only through
// what the game itself stores.
class RoomJourneyTest : public test::RoomFixture {
protected:
    void tapButton(const std::string& file) {
        Node* b = button(file);
        ASSERT_NE(b, nullptr) << file;
        const Vec2 m = middle(b);
        tap(m.x, m.y);
    }
    // Category 0 leaves the rows as they are, which suits shoes and bags. Clothes need their
    // number here: 1 shirts, 2 trousers, 3 dresses.
    void choose(const std::string& row, int n, int category = 0) {
        if (category) tapCategory(category);
        tapOnly({item(row, n)});
        seconds(1.1);
    }
    // Mommy's visible picture showing `prefix`, anywhere in the running scene.
    std::vector<std::string> shownClothes() const {
        // The prefix "character/vay" has no underscore, so it catches the plain skirt as well as
        // the dresses. Sorting makes the list independent of the order of nodes in the scene.
        std::vector<std::string> out;
        for (Node* n : findNodes([](Node* n) { return n->isShown(); })) {
            const std::string f = n->shownFile();
            for (const char* p : {"character/ao_", "character/quan_", "character/vay", "character/giay_", "character/tui_"})
                if (startsWith(f, p)) out.push_back(f);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The waits let each scene change finish before the next button is looked up, since button()
    // expects exactly one match on screen.
    void toTheRoom() {
        launch();
        seconds(1);
        tapButton("polycidialog/bt_OK.png");
        seconds(4);
        ASSERT_EQ(runningScene(), "MenuScene");
        seconds(1);
        tapButton("home/play.png");
        seconds(2.5);
        ASSERT_EQ(runningScene(), "SelectScene");
        tapButton("selectmap/btngoplay.png");
        seconds(4);
        ASSERT_EQ(runningScene(), "MapPlay0");
    }
};

TEST_F(RoomJourneyTest, DressedAtHomeMommyShopsInTheLastOutfit) {
    toTheRoom();
    choose("trousers", 3, 2);
    choose("dress", 2, 3);
    choose("shirt", 4, 1);
    choose("shoe", 5);
    choose("bag", 3);
    // Listed in sorted order to match shownClothes(). The shirt came after the dress, so the dress
    // is gone and trousers 3 are back.
    const std::vector<std::string> outfit = {"character/ao_4.png", "character/giay_5.png", "character/quan_3.png",
                                             "character/tui_3.png"};
    EXPECT_EQ(shownClothes(), outfit);

    tapButton("uibutton/btnNextMap.png");
    seconds(1.5);
    ASSERT_EQ(runningScene(), "SelectScene");
    // The street drives from home to the food market and offers Go there.
    seconds(6);
    tapButton("selectmap/btngoplay.png");
    seconds(4.5);
    ASSERT_EQ(runningScene(), "MapPlay1");
    EXPECT_EQ(shownClothes(), outfit);
}

// Going home resets only the kind of outfit. The stored picture numbers stay, so a shop shows the
// last shirt with the plain skirt.
TEST_F(RoomJourneyTest, HomeMenuPutsTheShopsBackToThePlainOutfitKeepingThePictures) {
    toTheRoom();
    choose("trousers", 5, 2);
    choose("dress", 3, 3);
    choose("shirt", 2, 1);
    choose("dress", 4, 3);
    // A dress was chosen last, so the reset to 0 has something to change.
    EXPECT_EQ(GameApp::getInt("state", 0), 2);
    trace.clear();
    tapButton("uibutton/btnHome.png");
    seconds(1.5);
    ASSERT_EQ(runningScene(), "MenuScene");
    EXPECT_TRUE(wasTraced("settings state=0"));

    engine::Node shop(stage.context());
    const character::MommyRig rig = character::buildMommy(shop, character::RigVariant::Shop);
    EXPECT_TRUE(rig.shirt->isVisible());
    EXPECT_EQ(rig.shirt->shownFile(), "character/ao_2.png");
    EXPECT_TRUE(rig.plainSkirt->isVisible());
    EXPECT_FALSE(rig.dress->isVisible());
    EXPECT_FALSE(rig.trousers->isVisible());
    // The hidden pictures still follow the stored numbers: dress 4 replaced dress 3, and trousers
    // 5 were never replaced.
    EXPECT_EQ(rig.dress->shownFile(), "character/vay_4.png");
    EXPECT_EQ(rig.trousers->shownFile(), "character/quan_5.png");
}

}  // namespace
