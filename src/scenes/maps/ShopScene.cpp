#include "scenes/maps/ShopScene.h"

#include <cstdio>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "app/host/HostCalls.h"
#include "character/CelebrationBurst.h"
#include "character/MommyRig.h"
#include "engine/action/Action.h"
#include "engine/core/Context.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Picking.h"
#include "engine/stage/Stage.h"
#include "scenes/kit/CornerButtons.h"
#include "scenes/kit/Listen.h"
#include "scenes/kit/OpeningSounds.h"
#include "scenes/front/DialogScene.h"

using namespace engine;

namespace {

constexpr const char* kRefused = "amthanh/level3/Nopleasechooseagain.mp3";
constexpr const char* kSuccess = "amthanh/success.mp3";
constexpr const char* kEndSound = "amthanh/endmap.mp3";

// Above the bubble, the hint hand, the burst, the red cross and the buttons.
constexpr int kHeldItemZ = 60;

// The next-shop arrow blinks between its two frames.
constexpr Rect kArrowFrame{0, 0, 97, 80};
constexpr Frame kArrowFrames[] = {{"utity/next1.png", kArrowFrame}, {"utity/next2.png", kArrowFrame}};
constexpr float kArrowFrameTime = 0.26f;

}  // namespace

ShopScene::ShopScene(const shop::ShopTable& table) : _items(size_t(table.capacity), nullptr), _table(table) {}

bool ShopScene::init() {
    if (!Layer::init()) return false;
    my_Show_AdMod();
    _itemCount = 0;
    _isDragging = false;
    _dragItem = nullptr;
    kit::playOpening(*this, _table.opening);
    createUI();
    character::prepareCelebrationBurst(*this);

    kit::listenToTouches(*this);
    kit::listenToKeys(*this);

    schedule([this](float dt) { chopMat(dt); }, _table.blink.interval, "chopMat");
    return true;
}

void ShopScene::createContentNodes() {
    _contentNode = add(make<Node>(), 1);
    _momyOwned = make<Node>();
    _momyNode = _momyOwned.get();
}

void ShopScene::addBackground(const char* file) {
    auto background = make<Picture>(file);
    background->setAnchor({0, 0});
    add(std::move(background), -1);
}

void ShopScene::enterMomy() {
    character::slideIn(*_momyNode);
    _contentNode->addChild(std::move(_momyOwned), 30);
}

engine::FormattedName ShopScene::itemPicture(int number) const { return engine::FormattedName(_table.itemPattern, number); }

engine::FormattedName ShopScene::travellingPicture(int number) const {
    return itemPicture(_table.swapFrom != 0 && number == _table.swapFrom ? _table.swapTo : number);
}

void ShopScene::addShelfItem(std::unique_ptr<Picture> item, int zOrder) {
    prepareTouches(*item);
    _items[size_t(_itemCount)] = _contentNode->add(std::move(item), zOrder);
    ++_itemCount;
}

void ShopScene::createItem() {
    int number = 1;
    for (Vec2 place : _table.itemPlaces) createItem(number++, place);
}

void ShopScene::createItem(int number, Vec2 position) {
    auto item = make<Picture>(itemPicture(number));
    item->setPosition(position);
    addShelfItem(std::move(item), 20);
    if (size_t(_itemCount) < _items.size()) _items[size_t(_itemCount)] = nullptr;
}

// Buttons.

void ShopScene::createButton() {
    _nextArrow = kit::addCornerButtons(*this, _table.place, [this](ImageButton* b) { onClickButtonUI(b); }).nextShop;
    if (!_nextArrow) return;
    _nextArrow->setContentSize({kArrowFrame.width, kArrowFrame.height});
    // One picture serves as normal and pressed look, so both blink alike.
    for (Picture* look : {_nextArrow->normalPicture(), _nextArrow->selectedPicture()}) {
        look->setFrame("utity/next1.png", kArrowFrame);
        look->runAction(forever(animate(kArrowFrames, kArrowFrameTime)));
    }
    _nextArrow->setVisible(false);
}

void ShopScene::onClickButtonUI(ImageButton* sender) { kit::pressCornerButton(*this, *sender, _table.place); }

// The back key asks whether to quit, without a sound.
void ShopScene::onKeyReleased(Key key, InputEvent&) {
    if (key == Key::Back) my_Show_Dialog_Exit();
}

// The end.

void ShopScene::runWin() {
    const shop::ShopEnd& end = _table.end;
    GameApp::runAudioEffect(end.sound);
    _endedAt = GameApp::stage()->time();
    if (end.showsNextShop && _nextArrow) _nextArrow->setVisible(true);
    _momyNode->setZOrder(end.momyZ);
    // She walks out of the picture and is gone: nothing of her stays behind the shelves.
    Node* momy = _momyNode;
    if (end.walks)
        _momyNode->runAction(sequence(together(moveTo(1.5f, end.walkTo), scaleTo(1.5f, end.walkScale)), moveTo(3.5f, end.walkOff),
                                      call([momy] { momy->setVisible(false); })));
    // A shop that is already fading out (the home button was pressed) keeps animating under the
    // fade; it must not send the child to the street instead.
    if (end.streetAfter > 0)
        runAction(sequence(delay(end.streetAfter), call([this] {
                               if (GameApp::stage()->runningScene() == parent()) replaceScene(SceneId::Select, 1);
                           })));
}

// The thought bubble and the turns.

void ShopScene::createThink() {
    _wish = -1;
    _isReady = true;
    _turn = -1;
    auto bubble = make<Picture>("utity/tip.png");
    bubble->setPosition(shop::kBubblePlace);
    auto item = make<Picture>(itemPicture(1));
    item->setPosition(shop::kBubblePlace);
    _thinkBubble = add(std::move(bubble), 30);
    _thinkItem = add(std::move(item), 30);
    _thinkBubble->setVisible(false);
    _thinkItem->setVisible(false);
    scheduleOnce([this](float dt) { startGame(dt); }, _table.firstTurnDelay, "startGame");
}

void ShopScene::startGame(float) {
    ++_turn;
    runthink();
    _isReady = true;
}

int ShopScene::drawWish() const {
    const shop::WishRule& rule = _table.wishes[size_t(_turn)];
    if (rule.draw == shop::Draw::Fixed) return rule.items[0];
    uint32_t r = GameApp::stage()->random().next();
    return rule.items[rule.draw == shop::Draw::Modulo ? r % rule.n : r & rule.n];
}

void ShopScene::runthink() {
    if (_turn == _table.turns) {
        runWin();
        return;
    }
    _wish = drawWish();
    if (_turn == 0) {
        Vec2 from = _items[size_t(_wish - 1)]->position();
        auto hand = make<Picture>("utity/ui_hand_lead.png");
        hand->setScale(0.8f);
        hand->setAnchor(_table.handAnchor);
        hand->setPosition(from);
        hand->setTag(shop::kHintHandTag);
        hand->runAction(forever(sequence(jumpTo(2, shop::kHandTarget, 80, 1), moveTo(0, from))));
        add(std::move(hand), 35);
    }
    showthink(0);
}

const char* ShopScene::wishVoice(int wish) const {
    for (const shop::WishVoice& v : _table.voices)
        if (v.item == wish) return v.voice;
    return nullptr;
}

void ShopScene::showthink(int) {
    if (_wish == -1) return;
    if (const char* voice = wishVoice(_wish)) GameApp::runAudioEffect(voice);
    // A pick before the bubble is up takes it away for good: the item may be in the stroller
    // by the time the bubble would show it.
    const int picks = _picks;
    runAction(sequence(delay(0.1f), call([this, picks] {
                           if (picks != _picks) return;
                           _thinkBubble->setVisible(true);
                           _thinkBubble->setScale(0);
                           _thinkBubble->runAction(scaleTo(0.3f, 1.2f));
                       }),
                       delay(0.1f), call([this, picks] {
                           if (picks != _picks) return;
                           _thinkItem->setVisible(true);
                           _thinkItem->setScale(0);
                           _thinkItem->setPicture(itemPicture(_wish));
                           _thinkItem->runAction(scaleTo(0.3f, 0.8f));
                           _isReady = true;
                       })));
}

void ShopScene::hidenThink() {
    _thinkBubble->setVisible(false);
    _thinkItem->setVisible(false);
}

// Picking, dragging and dropping.

void ShopScene::onTouchesBegan(const std::vector<Touch>& touches, InputEvent&) {
    if (_turn == _table.turns) {
        // The end sound of a touch would cut Mommy's last words: it waits until they are over.
        if (GameApp::stage()->time() >= _endedAt + _table.end.soundSeconds) GameApp::runAudioEffect(kEndSound);
        return;
    }
    if (!_isReady) return;
    if (_turn == 0 && childByTag(shop::kHintHandTag)) removeChildByTag(shop::kHintHandTag);
    const Touch& touch = touches.front();
    Vec2 at = touch.location;
    context()->log.debug("LOG %f,  %f", double(at.x), double(at.y));
    // One finger holds one item: while it does, no other finger takes anything.
    if (_isDragging) return;
    // What the child sees under the finger: the item drawn on top there.
    const int index = pickTouched(std::span(_items.data(), size_t(_itemCount)), at);
    if (index < 0) return;
    hidenThink();
    _isDragging = true;
    _dragFinger = touch.id;
    ++_picks;
    _items[size_t(index)]->setVisible(false);
    _pickedNumber = index + 1;
    // The held item is drawn over everything the shop shows, Mommy and her stroller included.
    if (!_dragItem) {
        _dragItem = add(make<Picture>(travellingPicture(_pickedNumber)), kHeldItemZ);
    } else {
        _dragItem->setVisible(true);
        _dragItem->setPicture(travellingPicture(_pickedNumber));
    }
    _dragItem->setPosition(at);
}

bool ShopScene::holds(const Touch& touch) const { return _isDragging && touch.id == _dragFinger; }

void ShopScene::onTouchesMoved(const std::vector<Touch>& touches, InputEvent&) {
    if (_isReady && holds(touches.front()) && _dragItem) _dragItem->setPosition(touches.front().location);
}

// A finger that held an item and was taken away (a dialog, the gate, the background, a new
// scene) puts the item back on its shelf place, as if it had been dropped beside the stroller.
void ShopScene::onTouchesCancelled(const std::vector<Touch>& touches, InputEvent&) {
    if (!holds(touches.front())) return;
    if (_dragItem) _dragItem->setVisible(false);
    _items[size_t(_pickedNumber - 1)]->setVisible(true);
    _isDragging = false;
    _dragFinger = -1;
    _isReady = false;
    showthink(0);
}

bool ShopScene::accepts(int picked, int wished) const {
    if (picked == wished) return true;
    for (const shop::ItemGroup& g : _table.groups) {
        bool hasPicked = picked >= g.first && picked <= g.last;
        bool hasWished = wished >= g.first && wished <= g.last;
        if (hasPicked && hasWished) return true;
    }
    return false;
}

void ShopScene::onTouchesEnded(const std::vector<Touch>& touches, InputEvent&) {
    if (!_isReady) return;
    // Another finger than the one holding the item lets go of nothing.
    if (_isDragging && !holds(touches.front())) return;
    Vec2 at = touches.front().location;
    if (_dragItem) _dragItem->setVisible(false);
    context()->log.debug("LOG %f,  %f", double(at.x), double(at.y));
    if (!_isDragging || !_dragItem) return;
    if (shop::kDropArea.contains(at)) {
        if (accepts(_pickedNumber, _wish)) giveItem();
        else refuseItem();
    } else {
        _items[size_t(_pickedNumber - 1)]->setVisible(true);
        _isReady = false;
        showthink(0);
    }
    _isDragging = false;
    _dragFinger = -1;
}

void ShopScene::giveItem() {
    miengNoi(true);
    _isReady = false;
    Picture*& shelf = _items[size_t(_pickedNumber - 1)];
    shelf->removeFromParent();
    shelf = nullptr;

    auto given = make<Picture>(travellingPicture(_pickedNumber));
    given->setPosition(shop::kGivenStart);
    int point = int(GameApp::stage()->random().next() % 3);
    given->setRotation(8);
    given->runAction(forever(rotateBy(0.1f, 50)));
    Picture* item = given.get();
    given->runAction(sequence(moveTo(1, _table.liftPoint), call([this, item, point] { landItem(item, point); })));
    _momyNode->add(std::move(given), 21);
}

void ShopScene::landItem(Picture* item, int point) {
    static constexpr Vec2 kLandingAnchors[3] = {{0, 0}, {0.5f, 0}, {1, 0}};
    Vec2 at = _table.landing[point];
    item->stopAllActions();
    item->setRotation(8);
    item->setAnchor(kLandingAnchors[point]);
    item->runAction(sequence(moveTo(1, at), jumpTo(0.3f, at, 30, 1), call([this] {
                                 scheduleOnce([this](float dt) { startGame(dt); }, 0.5f, "startGame");
                                 auto burst = getParticle();
                                 GameApp::runAudioEffect(kSuccess);
                                 burst->setPosition(shop::kBurstPlace);
                                 add(std::move(burst), 35);
                             })));
}

void ShopScene::refuseItem() {
    _isReady = false;
    GameApp::runAudioEffect(kRefused);
    auto cross = make<Picture>("utity/x.png");
    cross->setPosition(shop::kCrossPlace);
    cross->setScale(0);
    Picture* crossNode = add(std::move(cross), 36);
    // The refused item goes back to its own place whatever happened meanwhile; when the first
    // turn began and a new pick was made under the cross, that pick's turn goes on untouched.
    const int refused = _pickedNumber;
    const int picks = _picks;
    crossNode->runAction(sequence(scaleTo(0.5f, 0.6f), delay(0.5f), call([this, crossNode, refused, picks] {
                                      _items[size_t(refused - 1)]->setVisible(true);
                                      if (picks == _picks) {
                                          _isReady = false;
                                          showthink(0);
                                      }
                                      crossNode->removeFromParent();
                                  })));
}
