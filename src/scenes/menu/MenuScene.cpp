/*
 * Runs the title screen: init builds the picture tree and then starts the listeners and timers
 * that work on it. Two timers keep it alive, one for the blink with an occasional mouth movement
 * and one that picks new shelf items to wobble. A touch on the note picture and the desktop's
 * sound key both end in switchMusic, while the play button leaves for the Select scene. The node
 * pointers filled in by createUI are shared by the later callbacks, so it has to run before any of
 * them.
 */
#include "scenes/menu/MenuScene.h"

#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "app/SoundKey.h"
#include "app/StoredKeys.h"
#include "app/host/HostCalls.h"
#include "character/BlinkTalk.h"
#include "character/MommyRig.h"
#include "engine/action/Action.h"
#include "engine/fx/Snowfall.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"
#include "scenes/LayerFactory.h"
#include "scenes/front/DialogScene.h"
#include "scenes/kit/Listen.h"
#include "scenes/kit/OpeningSounds.h"
#include "scenes/maps/FoodMarketShelf.h"

using namespace engine;

namespace {

constexpr const char* kMusicOnPicture = "uibutton/btnMusic_on.png";
constexpr const char* kMusicOffPicture = "uibutton/btnMusic_off.png";
constexpr const char* kTrack = "amthanh/gamebg.mp3";
constexpr kit::OpeningSound kOpening[] = {
    {0, "amthanh/Home/HiwelcometoTovalune.mp3", false},
    {3.5f, "amthanh/Home/LetsgoshoppingwithMommynow.mp3", false},
    {2.5f, kTrack, true},
};
// Must not exceed kWobbleCandidates: Itemrung draws until all its picks differ and would never
// finish otherwise.
constexpr int kWobblingItems = 4;
// The upper row's last item stands at the back and never wobbles.
constexpr int kWobbleCandidates = 14;

uint32_t nextRandom() { return GameApp::stage()->random().next(); }

}  // namespace

std::unique_ptr<MenuScene> MenuScene::create(engine::Context& context) { return createLayer<MenuScene>(context); }
std::unique_ptr<Scene> MenuScene::createScene(engine::Context& context) { return createSceneWith<MenuScene>(context); }

// The registered callback captures this scene, so the registration must not outlast it.
MenuScene::~MenuScene() { sound_key::clearNoteButton(this); }

bool MenuScene::init() {
    if (!Layer::init()) return false;
    GameApp::setMusic(true);
    GameApp::setInt(keys::kState, 0);
    // Read before createUI, which chooses the note picture from it.
    _musicOn = GameApp::isMusicOn();
    my_Hide_AdMod();
    createUI();

    kit::playOpening(*this, kOpening);

    kit::listenToKeys(*this);
    // The desktop's sound key presses the note button, which changes with it.
    sound_key::setNoteButton(this, [this] { switchMusic(); });
    kit::listenToTouches(*this);
    schedule([this](float dt) { chopMat(dt); }, character::kMenuBlink.interval, "chopMat");
    return true;
}

void MenuScene::createUI() {
    auto nodes = character::addContentNodes(*this);
    _contentNode = nodes.content;
    _momyNode = nodes.momy;

    auto* background = add(make<Picture>("mapplay1/backgroundplay.png"), -1);
    background->setAnchor({0, 0});
    background->setPosition(0, 0);

    add(shop::makeWalkingGirl(*this, {474, 324}), 0);

    auto snow = createSnowfall(*context(), 500, {800, 480});
    snow->setTexture("test.png");
    snow->setPosition(400, 480);
    // Layer 5 puts the snow in front of the background and the girl but behind the logo and the
    // buttons at 10.
    add(std::move(snow), 5);

    auto logo = make<Picture>("home/logo.png");
    logo->setPosition(568, 600);
    // The swing changes only rotation and the drop below changes only position, so both run on the
    // logo at once. It falls from y 600 to 346, rebounds to 370 and settles at 346 after 1.8 s.
    logo->runAction(forever(sequence(rotateTo(2.5f, 7), rotateTo(2.5f, -7))));
    auto* shownLogo = add(std::move(logo), 10);
    shownLogo->runAction(sequence(moveTo(1, {568, 346}), moveTo(0.4f, {568, 370}), moveTo(0.4f, {568, 346})));

    auto play = make<ImageButton>("home/play.png", "home/play.png", [this](ImageButton* b) { onCLickBtnPlay(b); });
    play->setPosition(568, -230);
    play->runAction(forever(sequence(scaleTo(1, 1.1f), scaleTo(1, 1))));
    play->runAction(sequence(moveTo(1, {568, 130}), moveTo(0.4f, {568, 100}), moveTo(0.6f, {568, 130})));
    auto more =
        make<ImageButton>("uibutton/btnMoregame.png", "uibutton/btnMoregame.png", [this](ImageButton* b) { onCLickMoreGame(b); });
    more->setPosition(45, 45);
    auto menu = make<Menu>();
    menu->setAnchor({0, 0});
    menu->setPosition(0, 0);
    menu->addButton(std::move(play));
    menu->addButton(std::move(more));
    add(std::move(menu), 10);

    // The food market's shelf, shown mirrored on the right.
    size_t food = 0;
    // The counter is a local captured by reference, so the callback may be used only during this
    // call. The order in which items arrive becomes their index in _shelfItems, which Itemrung
    // relies on to leave the last upper item out.
    shop::buildFoodMarketShelf(*_contentNode, [this, &food](std::unique_ptr<Picture> item, int z) {
        _shelfItems[food++] = _contentNode->add(std::move(item), z);
    });

    auto music = make<Picture>(kMusicOnPicture);
    music->setPosition(40, 444);
    music->setScale(0.6f);
    _musicButton = add(std::move(music), 5);
    if (!_musicOn) _musicButton->setPicture(kMusicOffPicture);

    createMomy();
    scheduleOnce([this](float dt) { Itemrung(dt); }, 3, "Itemrung");
}

// Keeps the eye and mouth that chopMat and miengNoi dereference without a check, so it must run
// before the blink timer starts.
void MenuScene::createMomy() {
    auto rig = character::buildMommy(*_momyNode, character::RigVariant::Menu);
    _eye = rig.eye;
    _mouth = rig.mouth;
    character::slideInMirrored(*_contentNode, *_momyNode);
}

void MenuScene::chopMat(float) {
    character::blink(*this, *_eye, character::kMenuBlink.closed);
    // 51 to 99: Mommy says something silently just after her eye opens again.
    if (nextRandom() % 100 > 50) scheduleOnce([this](float dt) { miengNoi(dt); }, 1, "miengNoi");
}

void MenuScene::miengNoi(float) { character::talk(*_mouth); }

void MenuScene::Itemrung(float) {
    // The previous picks are not remembered, so every item is stopped. Without this, an item
    // picked twice in a row would carry two endless wobbles.
    for (Picture* item : _shelfItems) item->stopAllActions();
    int chosen[kWobblingItems];
    for (int n = 0; n < kWobblingItems; ++n) {
        bool repeated = true;
        // Draws again until the number differs from the earlier picks: after 3 and 7, another 3 is
        // rejected and a 5 is kept. Only entries below n are compared, as the rest are not yet
        // set.
        while (repeated) {
            chosen[n] = int(nextRandom() % kWobbleCandidates);
            repeated = false;
            for (int m = 0; m < n; ++m) repeated = repeated || chosen[m] == chosen[n];
        }
    }
    for (int index : chosen) {
        Picture* item = _shelfItems[size_t(index)];
        // The jump targets the item's own position, so it hops twice in place while it tilts.
        item->runAction(forever(together(jumpTo(1, item->position(), 10, 2), sequence(rotateTo(1, -10), rotateTo(1, 10)))));
    }
    // Each round books the next one, so the wobbling set changes every 5 s after the first round
    // at 3 s.
    scheduleOnce([this](float dt) { Itemrung(dt); }, 5, "Itemrung");
}

void MenuScene::onCLickBtnPlay(ImageButton*) {
    GameApp::runAudioEffect("amthanh/Home/Letsgo.mp3");
    GameApp::setScene(0);
    replaceScene(SceneId::Select, 1);
}

void MenuScene::onCLickMoreGame(ImageButton*) {
    GameApp::runAudioEffect("amthanh/buttonclick.mp3");
    my_Show_Dialog_Download();
}

void MenuScene::onTouchesBegan(const std::vector<Touch>& touches, InputEvent&) {
    if (touches.empty() || !_musicButton) return;
    // A touch elsewhere returns before _noteFinger is set, so a finger resting on the scenery does
    // not block the switch.
    if (!_musicButton->worldBoundingBox().contains(touches.front().location)) return;
    // One finger at a time works the switch: a second one landing on it while the first is still
    // down would switch the music back and start the track over.
    if (_noteFinger >= 0) return;
    _noteFinger = touches.front().id;
    switchMusic();
}

void MenuScene::onTouchesEnded(const std::vector<Touch>& touches, InputEvent&) {
    // Only the finger that pressed the switch frees it; lifting another one leaves _noteFinger as
    // it is.
    if (!touches.empty() && touches.front().id == _noteFinger) _noteFinger = -1;
}

// A cancelled touch must free the switch too, or _noteFinger would stay set and later presses
// would be ignored.
void MenuScene::onTouchesCancelled(const std::vector<Touch>& touches, InputEvent& event) { onTouchesEnded(touches, event); }

// Flips the stored setting, the sound and the picture together so that they stay in step. The
// sound key comes straight here, past the one-finger rule, and needs _musicButton to exist
// already.
void MenuScene::switchMusic() {
    _musicOn = !_musicOn;
    GameApp::setMusic(_musicOn);
    if (_musicOn) {
        _musicButton->setPicture(kMusicOnPicture);
        GameApp::runBackgroundMusic(kTrack, true);
    } else {
        GameApp::stopBackgroundMusic();
        _musicButton->setPicture(kMusicOffPicture);
    }
}

void MenuScene::onKeyReleased(Key key, InputEvent&) {
    if (key == Key::Back) askToLeaveWithClick();
}
