// Scenes played as a child plays them: leaving a screen while it still means to talk, touching
// the street during a ride, dressing Mommy a second time.
#include "GameFixture.h"
#include "app/StoredKeys.h"
#include "engine/scene/ImageButton.h"

namespace {

using engine::Node;

class ChildScenes : public test::GameFixture {
protected:
    // Sound lines traced after the scene line of `scene`.
    std::vector<std::string> soundsAfter(const std::string& scene) const {
        std::vector<std::string> out;
        bool after = false;
        for (const std::string& l : trace) {
            after = after || l.find("scene " + scene) != std::string::npos;
            if (after && (l.find(" music ") != std::string::npos || l.find(" effect ") != std::string::npos))
                out.push_back(l.substr(l.find(' ') + 1));
        }
        return out;
    }
    Node* goButton() const {
        auto found = nodesShowing("selectmap/btngoplay.png");
        return found.empty() ? nullptr : found.front();
    }
};

// The menu's second greeting is due 3.5 s after it opens; play is pressed just before. Under the
// fade the menu still moves, but the street's own voice is the only one heard.
TEST_F(ChildScenes, TheMenuBeingLeftSaysNothingOverTheStreet) {
    open(SceneId::Menu);
    seconds(2.8);
    tap(568, 130);
    ASSERT_EQ(runningScene(), "SelectScene");
    seconds(2);
    for (const std::string& s : soundsAfter("SelectScene")) EXPECT_EQ(s.find("amthanh/Home/"), std::string::npos) << s;
    EXPECT_TRUE(wasTraced("music play amthanh/chooselevel/go.mp3"));
}

// Go is pressed at home before the street's arrow instruction: it is not heard over the loading bar.
TEST_F(ChildScenes, TheStreetBeingLeftGivesNoInstructionOverTheLoadingBar) {
    GameApp::setScene(0);
    open(SceneId::Select);
    while (!(goButton() && goButton()->isShown()) && stage.time() < 1.4) frames(1);
    ASSERT_TRUE(goButton() && goButton()->isShown());
    engine::Rect go = goButton()->worldBoundingBox();
    tap(go.x + go.width / 2, go.y + go.height / 2);
    ASSERT_EQ(runningScene(), "LoadingScene");
    seconds(2);
    for (const std::string& s : soundsAfter("LoadingScene")) EXPECT_EQ(s.find("chooselevel/Clickarrow"), std::string::npos) << s;
}

// A finger put down while the car drives and lifted after it arrived pages nothing.
TEST_F(ChildScenes, ATouchBegunDuringARidePagesNothingWhenItEnds) {
    GameApp::setScene(1);
    open(SceneId::Select);
    seconds(4);
    run("drag 400 440 300 440 0.1");  // a swipe to the left: forward to the toy shop
    ASSERT_EQ(GameApp::getScene(), 3);
    seconds(0.3);
    run("down 400 440");
    seconds(4);  // the car arrives meanwhile
    trace.clear();
    run("up 400 440");
    seconds(3);
    EXPECT_FALSE(wasTraced("settings NUMSCEBE")) << "the street paged by a stale swipe";
    EXPECT_EQ(GameApp::getScene(), 3);
}

// One hand rests on the screen while the other drives the car on: lifted after the arrival, the
// resting finger must not page again, whether it rested on the street or on the arrow.
TEST_F(ChildScenes, AFingerRestingThroughTheOtherHandsRidePagesNothingWhenItLifts) {
    struct Case {
        const char* name;
        const char* rest;
        std::vector<std::string> otherHand;
    };
    const Case cases[] = {
        {"on the street, the other hand's arrow", "400 440", {"down 730 240 1", "up 730 240 1"}},
        {"on the arrow, the other hand's swipe", "730 240", {"down 500 440 1", "move 300 440 1", "up 300 440 1"}},
    };
    for (const Case& c : cases) {
        GameApp::setScene(0);
        stage.replaceScene(createScene(stage.context(), SceneId::Select), 0);
        seconds(4);
        run(std::string("down ") + c.rest + " 0");
        for (const std::string& line : c.otherHand) run(line);
        ASSERT_EQ(GameApp::getScene(), 1) << c.name;  // forward to the food market
        seconds(3);                                   // the car arrives meanwhile
        trace.clear();
        run(std::string("up ") + c.rest + " 0");
        seconds(3);
        EXPECT_FALSE(wasTraced("settings NUMSCEBE")) << c.name << ": the street paged by the resting finger";
        EXPECT_EQ(GameApp::getScene(), 1) << c.name;
    }
}

// A first visit chose a shirt and trousers; the second chooses only shoes. The shop shows what
// the room showed when she left: the first shirt, the plain skirt, the chosen shoes.
TEST_F(ChildScenes, MommyWearsInTheShopWhatTheRoomShowedWhenSheLeft) {
    stage.settings().setInt(keys::kState, 1);
    stage.settings().setInt(keys::kShirt, 3);
    stage.settings().setInt(keys::kTrousers, 4);
    stage.settings().setInt(keys::kBag, 5);
    open(SceneId::MapPlay0);
    seconds(7);
    auto shoes = nodesShowing("mapplay0/giay/giay_2.png");
    ASSERT_EQ(shoes.size(), 1u);
    engine::Rect box = shoes[0]->worldBoundingBox();
    tap(box.x + box.width * 0.5f, box.y + box.height * 0.3f);
    seconds(2);
    const std::string shoesWorn = std::to_string(GameApp::getInt(keys::kShoes, 0));
    stage.replaceScene(createScene(stage.context(), SceneId::MapPlay1), 0);
    frames(2);
    auto shown = [&](const std::string& file) {
        auto found = nodesShowing(file);
        return !found.empty() && found.front()->isShown();
    };
    EXPECT_TRUE(shown("character/ao_1.png"));
    EXPECT_FALSE(shown("character/ao_3.png"));
    EXPECT_FALSE(shown("character/quan_4.png"));
    EXPECT_TRUE(shown("character/vaydon.png"));
    EXPECT_TRUE(shown("character/giay_" + shoesWorn + ".png"));
    EXPECT_TRUE(shown("character/tui_1.png"));
}

}  // namespace
