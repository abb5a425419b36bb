#include "../GameFixture.h"
#include "engine/action/Action.h"
#include "engine/input/Listener.h"
#include "engine/scene/ImageButton.h"
#include "scenes/LayerFactory.h"
#include "scenes/front/DialogScene.h"

namespace {

// Stands in for a scene of the game: a timer, a running action, a touch handler, and a back key
// that opens the exit dialog with a click (as the menu and the street do). Like the street it
// can keep a hidden dialog of its own at z-order 10.
class FixtureLayer : public engine::Layer {
public:
    // Static because create() receives only the context, while init() already has to know the
    // choice. The value outlives a test, so start() sets it anew each time.
    static inline bool keepsHiddenDialog = false;
    static std::unique_ptr<FixtureLayer> create(engine::Context& context) { return createLayer<FixtureLayer>(context); }
    const char* typeName() const override { return "FixtureLayer"; }
    bool init() override {
        if (!Layer::init()) return false;
        schedule([this](float) { ++ticks; }, 0.25f);
        mover = add(make<engine::Picture>());
        // 100 points in 10 s make 10 points a second, so x tells how long the layer has really
        // run: 10 after one second, and no change while it is frozen.
        mover->runAction(engine::moveBy(10, {100, 0}));
        engine::TouchListener touch;
        touch.began = [this](const std::vector<engine::Touch>&, engine::InputEvent&) { ++touches; };
        listeners().touch.push_back(touch);
        listeners().keyReleased.push_back([this](engine::Key key, engine::InputEvent& e) {
            if (key != engine::Key::Back) return;
            ++backKeys;
            GameApp::runAudioEffect("sounds/home/category_selection_1.mp3");
            my_Show_Dialog_Exit();
            e.stop();
        });
        if (keepsHiddenDialog) add(make<DialogScene>(), 10)->setVisible(false);
        return true;
    }
    int ticks = 0, touches = 0, backKeys = 0;
    engine::Node* mover = nullptr;
};

class DialogSceneTest : public test::GameFixture {
protected:
    // The flag has to be set before the scene is built, because init() reads it. The cast relies
    // on the layer being the scene's first child. The returned pointer owns nothing and must not
    // be used once that scene is gone.
    FixtureLayer* start(bool hiddenDialog = false) {
        FixtureLayer::keepsHiddenDialog = hiddenDialog;
        stage.runFirstScene(createSceneWith<FixtureLayer>(stage.context()));
        return static_cast<FixtureLayer*>(stage.runningScene()->children().front());
    }
    // Counts visible dialogs only, so the hidden one that the layer may hold is left out.
    std::vector<engine::Node*> dialogs() const {
        return findNodes([](engine::Node* n) { return std::string(n->typeName()) == "DialogScene" && n->isShown(); });
    }
    // Expects exactly one button with that picture. With none, the test is marked as failed and a
    // point off the screen comes back, so that a following tap presses nothing.
    engine::Vec2 centreOf(const std::string& file) const {
        auto found = findNodes([&](engine::Node* n) { return dynamic_cast<engine::ImageButton*>(n) && n->shownFile() == file; });
        EXPECT_EQ(found.size(), 1u) << file;
        if (found.empty()) return {-100, -100};
        engine::Rect b = found[0]->worldBoundingBox();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

TEST_F(DialogSceneTest, BackFreezesTheSceneAndBackAgainResumesItWhereItStopped) {
    FixtureLayer* layer = start();
    seconds(1);
    EXPECT_EQ(layer->ticks, 4);
    EXPECT_NEAR(layer->mover->position().x, 10, 0.1);

    trace.clear();
    back();
    // The key press runs a frame of its own, so the reference values are read after it and not
    // before.
    const int ticksAtBack = layer->ticks;
    const float xAtBack = layer->mover->position().x;
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(stage.runningScene()->children().back(), dialogs()[0]);  // drawn over the layer
    EXPECT_EQ(traced("host hideAdMod").size(), 1u);
    EXPECT_TRUE(wasTraced("effect play sounds/home/category_selection_1.mp3"));

    seconds(2);
    tap(100, 400);  // on the shade, away from the buttons
    EXPECT_EQ(layer->ticks, ticksAtBack);
    EXPECT_EQ(layer->mover->position().x, xAtBack);
    EXPECT_EQ(layer->touches, 0);

    // Without this the click that opened the dialog would still be in the trace and the check for
    // a silent close would fail.
    trace.clear();
    back();
    frames(1);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(layer->backKeys, 1);  // the frozen layer did not hear the second key
    EXPECT_FALSE(wasTraced("effect"));
    float resumedAt = layer->mover->position().x;  // at most the two frames since the key
    // Two frames at 60 a second and 10 points a second are 0.33 points, hence the tolerance of
    // 0.34. Had the action run on behind the dialog, x would be near 30.
    EXPECT_NEAR(resumedAt, 10, 0.34);
    seconds(1);
    // Four ticks came before the dialog and four in this second. The two frozen seconds would have
    // added eight more if the timer had caught up on them.
    EXPECT_EQ(layer->ticks, 8);
    EXPECT_NEAR(layer->mover->position().x, resumedAt + 10, 0.01);
    tap(100, 400);
    EXPECT_EQ(layer->touches, 1);
    // Closing does not bring the banner back.
    EXPECT_FALSE(wasTraced("host showAdMod"));
    EXPECT_FALSE(stage.hasEnded());
}

TEST_F(DialogSceneTest, YesOnTheLeftEndsTheAppNoOnTheRightCloses) {
    FixtureLayer* layer = start();
    back();
    auto panels = nodesShowing("dialogexit/background.png");
    ASSERT_EQ(panels.size(), 1u);
    engine::Rect panel = panels[0]->worldBoundingBox();
    EXPECT_FLOAT_EQ(panel.x + panel.width / 2, 400);
    EXPECT_FLOAT_EQ(panel.y + panel.height / 2, 240);
    engine::Vec2 yes = centreOf("dialogexit/bt_YES.png"), no = centreOf("dialogexit/bt_NO.png");
    // The centres of the buttons stand at a quarter and three quarters of the panel's width, and 5
    // points above its lower edge.
    EXPECT_FLOAT_EQ(yes.x, panel.x + 0.25f * panel.width);
    EXPECT_FLOAT_EQ(no.x, panel.x + 0.75f * panel.width);
    EXPECT_FLOAT_EQ(yes.y, panel.y + 5);
    EXPECT_FLOAT_EQ(no.y, panel.y + 5);
    auto shade = nodesShowing("dialogexit/Layer.png");
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0]->worldBoundingBox().x, 0);
    EXPECT_EQ(shade[0]->worldBoundingBox().y, 0);

    trace.clear();
    tap(no.x, no.y);
    frames(1);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(layer->isRunning());
    EXPECT_FALSE(wasTraced("effect"));
    EXPECT_FALSE(stage.hasEnded());

    back();
    // Cleared after the key, since opening the dialog traces a click and a host call that are not
    // part of leaving the app.
    trace.clear();
    tap(yes.x, yes.y);
    EXPECT_TRUE(stage.hasEnded());
    EXPECT_EQ(traced(""), std::vector<std::string>{"end"});  // no sound on the way out
}

// A dialog hears the back key even while invisible. The first key removes it and never reaches the
// layer, which was not frozen and so just runs on. The second key finds no dialog in the way and
// opens a visible one.
TEST_F(DialogSceneTest, HiddenDialogOnStageTakesTheFirstBackKeySilently) {
    FixtureLayer* layer = start(true);
    seconds(0.5);
    trace.clear();
    back();
    frames(1);
    EXPECT_EQ(layer->backKeys, 0);
    // Searches without the visibility test of dialogs(), because the hidden dialog must be gone
    // from the tree and not merely out of sight.
    EXPECT_TRUE(findNodes([](engine::Node* n) { return std::string(n->typeName()) == "DialogScene"; }).empty());
    EXPECT_TRUE(layer->isRunning());
    EXPECT_TRUE(traced("").empty());

    back();
    EXPECT_EQ(layer->backKeys, 1);
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_FALSE(layer->isRunning());
}

}  // namespace
