// The desktop's sound key (M) switches all sound as the menu's note button does, in every scene:
// in the menu it is the note button, which changes with it; elsewhere the music stops, and comes
// back with the scene's own track.
#include "../game/GameFixture.h"

namespace {

class SoundKeyTest : public test::GameFixture {
protected:
    std::vector<std::string> music() const { return traced("music "); }
};

TEST_F(SoundKeyTest, InTheMenuTheKeyPressesTheNoteButton) {
    open(SceneId::Menu);
    seconds(7);
    ASSERT_EQ(music().back(), "music play amthanh/gamebg.mp3 loop");
    app.onSoundKey();
    EXPECT_FALSE(GameApp::isMusicOn());
    EXPECT_EQ(music().back(), "music stop");
    EXPECT_EQ(nodesShowing("uibutton/btnMusic_off.png").size(), 1u);
    EXPECT_TRUE(nodesShowing("uibutton/btnMusic_on.png").empty());
    app.onSoundKey();
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_EQ(music().back(), "music play amthanh/gamebg.mp3 loop");
    EXPECT_EQ(nodesShowing("uibutton/btnMusic_on.png").size(), 1u);
}

TEST_F(SoundKeyTest, InTheDressingRoomTheMusicStopsAndItsOwnTrackComesBack) {
    open(SceneId::MapPlay0);
    seconds(8);
    ASSERT_EQ(music().back(), "music play amthanh/bgs/scene-1.mp3 loop");
    app.onSoundKey();
    EXPECT_TRUE(wasTraced("settings musicstaticesss=0"));
    EXPECT_EQ(music().back(), "music stop");
    // Silence: the wardrobe's buttons make no click now.
    trace.clear();
    tap(400, 45);
    seconds(1);
    EXPECT_FALSE(wasTraced("effect play")) << traced("effect").front();
    app.onSoundKey();
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_EQ(music().back(), "music play amthanh/bgs/scene-1.mp3 loop");
}

// Switched off and on while the room still greets, before its own track began: the room's track
// comes, not the street's that played before it.
TEST_F(SoundKeyTest, InAnOpeningTheKeyBringsTheScenesOwnTrack) {
    open(SceneId::Select);
    seconds(4);
    ASSERT_EQ(music().back(), "music play amthanh/gamebg.mp3 loop");
    stage.replaceScene(createScene(stage.context(), SceneId::MapPlay0), 0);
    seconds(1);
    app.onSoundKey();
    app.onSoundKey();
    EXPECT_EQ(music().back(), "music play amthanh/bgs/scene-1.mp3 loop");
}

TEST_F(SoundKeyTest, BeforeAnyTrackTheKeyOnlySwitches) {
    launch();
    app.onSoundKey();
    EXPECT_FALSE(GameApp::isMusicOn());
    app.onSoundKey();
    EXPECT_TRUE(GameApp::isMusicOn());
    EXPECT_EQ(music(), (std::vector<std::string>{"music stop"}));
}

}  // namespace
