/*
 * Shows a street strip that slides sideways under a car that keeps its place on the screen, so the
 * car seems to drive from building to building. init builds the street and the car, makes the
 * buttons off the tree and schedules startCar a second later; the opening ride ends in
 * createButton, which puts the buttons in and sets _inputEnabled. From then on arrows and swipes
 * both go through nextTo or presTo into rideTo, which sets _isMoving until the arrival callback
 * clears it. _currentMap and the stored scene number change together in rideTo, and the go button
 * acts on the stored one.
 */
#include "scenes/select/SelectScene.h"

#include <string>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "app/host/HostCalls.h"
#include "engine/action/Action.h"
#include "engine/core/Context.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/stage/Stage.h"
#include "scenes/LayerFactory.h"
#include "scenes/Place.h"
#include "scenes/front/DialogScene.h"
#include "scenes/kit/Listen.h"
#include "scenes/kit/OpeningSounds.h"

using namespace engine;

namespace {

// The scenery that scrolls, in the order it is added to the street; the buildings follow it.
enum class Motion { None, Cloud, Sway };
struct StreetPiece {
    const char* file;
    Vec2 position;  // for the swaying pieces x is their left edge
    Vec2 anchor;
    int z;
    Motion motion;
    float amount;  // seconds of a cloud's crossing, degrees of a sway
    bool leaves;
};
constexpr Vec2 kBottomLeft{0, 0}, kTopLeft{0, 1}, kCentre{0.5f, 0.5f}, kFoot{0.5f, 0};
constexpr StreetPiece kStreet[] = {
    {"selectmap/bg1.png", {0, 480}, kTopLeft, 0, Motion::None, 0, false},
    {"selectmap/bg2.png", {800, 480}, kTopLeft, 0, Motion::None, 0, false},
    {"selectmap/bg3.png", {1599, 480}, kTopLeft, 0, Motion::None, 0, false},
    {"selectmap/may2.png", {-100, 406}, kCentre, 0, Motion::Cloud, 35, false},
    {"selectmap/may1.png", {-100, 406}, kCentre, 0, Motion::Cloud, 10, false},
    {"selectmap/may3.png", {-100, 406}, kCentre, 0, Motion::Cloud, 22, false},
    {"selectmap/may4.png", {-100, 406}, kCentre, 0, Motion::Cloud, 13, false},
    {"selectmap/duongdi1.png", {0, 0}, kBottomLeft, 0, Motion::None, 0, false},
    {"selectmap/duongdi2.png", {800, 0}, kBottomLeft, 0, Motion::None, 0, false},
    {"selectmap/duongdi3.png", {1596, 0}, kBottomLeft, 1, Motion::None, 0, false},
    {"selectmap/hangrao1.png", {0, 92}, kBottomLeft, 1, Motion::None, 0, false},
    {"selectmap/hangrao2.png", {698, 102}, kBottomLeft, 1, Motion::None, 0, false},
    {"selectmap/hangrao3.png", {1215, 100}, kBottomLeft, 1, Motion::None, 0, false},
    {"selectmap/caycoi4.png", {34, 90}, kFoot, 0, Motion::Sway, 3, true},
    {"selectmap/caycoi5.png", {434, 90}, kFoot, 0, Motion::Sway, 2, true},
    {"selectmap/caycoi.png", {649, 100}, kFoot, 0, Motion::Sway, 2, true},
    {"selectmap/caycoi6.png", {950, 110}, kFoot, 0, Motion::Sway, 2, true},
    {"selectmap/hoa1.png", {740, 105}, kBottomLeft, 3, Motion::None, 0, false},
    {"selectmap/caycoi.png", {1178, 110}, kFoot, 0, Motion::Sway, 2, true},
    {"selectmap/hoa2.png", {1559, 107}, kBottomLeft, 3, Motion::None, 0, false},
    {"selectmap/chauhoa.png", {2169, 100}, kFoot, 3, Motion::Sway, 2, false},
};

// Between the fences at 1 and the flowers at 3.
constexpr int kBuildingZ = 2;
// Every ride takes this long whatever its distance, the opening one included.
constexpr float kRideSeconds = 2.3f;

// The flip turns about the car's left edge, its anchor: a picture w wide covers 20 to 20 + w
// facing right and 360 - w to 360 facing left.
struct CarFacing {
    float scaleX;
    Vec2 position;
};
// Mirrored, the car covers the stretch left of its position.
constexpr CarFacing kFacingRight{1, {20, 0}};
constexpr CarFacing kFacingLeft{-1, {360, 0}};

// The driver's animation, a frame every 0.2 s.
constexpr Frame kDriverFrames[] = {{"selectmap/1_01.png", {0, 0, 30, 30}},
                                   {"selectmap/1_02.png", {0, 0, 30, 30}},
                                   {"selectmap/1_03.png", {0, 0, 30, 30}},
                                   {"selectmap/1_04.png", {0, 0, 30, 30}}};

constexpr kit::OpeningSound kOpening[] = {
    {0, "amthanh/chooselevel/go.mp3", false},
    {1.5f, "amthanh/chooselevel/Clickarrowtochoosetheshop.mp3", false},
    {1.7f, "amthanh/gamebg.mp3", true},
};

// Each call advances the stage's shared generator; createLa draws three numbers a leaf, so 30 for
// each leafy tree. The result is unsigned, so a remainder of it is never negative.
uint32_t drawRandom() { return GameApp::stage()->random().next(); }

}  // namespace

std::unique_ptr<Scene> SelectScene::createScene(engine::Context& context) { return createSceneWith<SelectScene>(context); }

std::unique_ptr<SelectScene> SelectScene::create(engine::Context& context) { return createLayer<SelectScene>(context); }

SelectScene::~SelectScene() = default;

bool SelectScene::init() {
    if (!Layer::init()) return false;
    _goButton = nullptr;
    // Must be read before createUI, which places the street by it.
    _currentMap = GameApp::getScene();
    my_Hide_AdMod();
    createUI();
    _isMoving = false;

    kit::playOpening(*this, kOpening);
    prepareButtons();

    // Kept hidden over the street, this dialog takes the first back key and goes away silently.
    if (auto dialog = make<DialogScene>()) {
        dialog->setVisible(false);
        _exitDialog = add(std::move(dialog), 10);
    }
    // One is enough for three buttons, because they come inside a single menu.
    keepRoomForChildren(1);  // the buttons, which come with the car's arrival
    return true;
}

void SelectScene::createUI() {
    auto backdrop = make<Picture>("selectmap/daitrang.png");
    backdrop->setAnchor({0, 0});
    backdrop->setPosition({0, 0});
    add(std::move(backdrop), 0);

    // The street opens on the building before the stored one (the home when there is none).
    _street = add(make<Picture>(), 10);
    // With the anchor at the lower left corner, the street's x alone decides which stretch of it
    // is on screen.
    _street->setAnchor({0, 0});
    const Place* before = previousOnStreet(_currentMap);
    // Starting one building early gives startCar a distance to drive. For the first place on the
    // street there is no earlier one, and the street stands at 0 from the start.
    _street->setPosition({before ? before->building.streetOffset : 0, 0});

    for (const StreetPiece& piece : kStreet) {
        auto picture = make<Picture>(piece.file);
        picture->setAnchor(piece.anchor);
        Vec2 position = piece.position;
        // These pieces are anchored at the middle of their foot so that they tip about it; half
        // the width turns the listed left edge into that middle. A picture 100 wide listed at 34
        // is set at 84 and covers 34 to 134.
        if (piece.motion == Motion::Sway) position.x += picture->contentSize().width / 2;
        picture->setPosition(position);
        Picture* node = _street->add(std::move(picture), piece.z);
        if (piece.motion == Motion::Cloud) {
            // The move of no length puts the cloud back at the left end. A crossing is 2700
            // points, so an amount of 10 gives 270 points a second and 35 about 77; the clouds
            // start together and only their speeds part them.
            node->runAction(forever(sequence(moveTo(piece.amount, {2600, 406}), moveTo(0, {-100, 406}))));
        } else if (piece.motion == Motion::Sway) {
            // Only the first swing starts upright. After it each 1.5 s covers the whole arc, from
            // -3 to 3 degrees for an amount of 3, and a full cycle takes 3 s.
            node->runAction(forever(sequence(rotateTo(1.5f, -piece.amount), rotateTo(1.5f, piece.amount))));
            // Takes the shifted position, since createLa counts its leaves from the middle of the
            // foot.
            if (piece.leaves) createLa(0, position, node);
        }
    }
    for (const Place& place : places()) {
        // A place without a picture has no building on the street; placeGoButton and startCar make
        // the same test.
        if (!place.building.picture) continue;
        auto building = make<Picture>(place.building.picture);
        building->setAnchor(kBottomLeft);
        building->setPosition(place.building.at);
        _street->add(std::move(building), kBuildingZ);
    }

    createOTO();
}

// Drops ten leaves across the width of a tree whose foot is centred on `base`. They are children
// of the street, not of the tree, so they scroll with the street but do not sway.
void SelectScene::createLa(int z, Vec2 base, Node* tree) {
    const float w = tree->contentSize().width, h = tree->contentSize().height;
    // Where a leaf starts again once it has reached the ground.
    const auto y1 = float((double(base.y) + double(h)) - 0.2 * double(h));
    // The leaves stand a tenth of the width apart, from the left edge on: for a base.x of 134 and
    // a width of 200 they fall at 34, 54 and so on up to 214.
    for (int i = 0; i < 10; ++i) {
        auto leaf = make<Picture>(drawRandom() % 100 > 50 ? "selectmap/la2.png" : "selectmap/la1.png");
        const float x = base.x - w / 2 + (float(i) / 10) * w;
        // The first fall starts between half and nearly the full height, so the leaves are
        // scattered when the scene opens; later falls all start at 80 % of it. For a tree 200 high
        // that is 100 to 199 above the foot at first, then 160.
        const float y0 = base.y + (h / 2) * (1 + float(drawRandom() % 100) / 100);
        leaf->setPosition({x, y0});
        // From 3 to 32 whole seconds, drawn once and kept for all of this leaf's falls, so the
        // leaves drift out of step.
        const auto t = float(drawRandom() % 30 + 3);
        leaf->runAction(forever(sequence(moveTo(t, {x, base.y}), moveTo(0, {x, y1}))));
        _street->add(std::move(leaf), z);
    }
}

void SelectScene::prepareButtons() {
    auto go = make<ImageButton>("selectmap/btngoplay.png", "selectmap/btngoplay.png", [this](ImageButton* b) { onClickGo(b); });
    // Off the tree it waits: the pulse begins when the button comes on.
    go->runAction(forever(sequence(scaleTo(1, 1.1f), scaleTo(1, 1.0f))));

    auto next = make<ImageButton>("utity/next1.png", "utity/next2.png", [this](ImageButton* b) { onbtnClick(b); });
    // onbtnClick serves both arrows and tells them apart by this tag: 1 pages forward, anything
    // else back.
    next->setTag(1);
    next->setScale(0.9f);
    next->setPosition({730, 240});

    auto prevNormal = make<Picture>("utity/next1.png");
    auto prevSelected = make<Picture>("utity/next2.png");
    // The back arrow is the forward one's pictures mirrored, and its x of 70 mirrors 730 across a
    // width of 800.
    prevNormal->setFlipX(true);
    prevSelected->setFlipX(true);
    auto prev = make<ImageButton>(std::move(prevNormal), std::move(prevSelected), [this](ImageButton* b) { onbtnClick(b); });
    prev->setTag(2);
    prev->setScale(0.9f);
    prev->setPosition({70, 240});

    _buttons = make<Menu>();
    _buttons->setPosition({0, 0});
    _buttons->setAnchor({0, 0});
    // The menu owns the buttons. These pointers stay good when createButton moves the menu into
    // the tree, because only its ownership changes hands.
    _goButton = _buttons->addButton(std::move(go));
    _nextButton = _buttons->addButton(std::move(next));
    _prevButton = _buttons->addButton(std::move(prev));
    // Heard from the start, and ignored until the buttons come (_inputEnabled).
    kit::listenToKeys(*this);
    kit::listenToTouches(*this);
}

// The opening ride's arrival. The go button is placed and the arrows that lead nowhere are hidden
// before the menu joins the tree, so it never shows them wrongly. Handing the menu over empties
// _buttons, which makes a second call return at once.
void SelectScene::createButton() {
    if (!_buttons) return;
    placeGoButton();
    if (!previousOnStreet(_currentMap)) _prevButton->setVisible(false);
    if (!nextOnStreet(_currentMap)) _nextButton->setVisible(false);
    add(std::move(_buttons), 10);
    _inputEnabled = true;
}

void SelectScene::onTouchesBegan(const std::vector<Touch>& touches, InputEvent&) {
    if (!_inputEnabled || touches.empty()) return;
    // A swipe is one finger's, begun while the car stands; a touch begun during a ride pages
    // nothing when it ends, whenever that is.
    if (_isMoving || _swipeFinger >= 0) return;
    _swipeFinger = touches.front().id;
    // Both points start equal, so a tap that never moves counts as not having gone left.
    _touchStart = _touchCurrent = touches.front().location;
}

void SelectScene::onTouchesMoved(const std::vector<Touch>& touches, InputEvent&) {
    if (!_inputEnabled || touches.empty() || touches.front().id != _swipeFinger) return;
    if (!_isMoving) _touchCurrent = touches.front().location;
}

void SelectScene::onTouchesEnded(const std::vector<Touch>& touches, InputEvent&) {
    if (touches.empty() || touches.front().id != _swipeFinger) return;
    // Let go before the checks below, so that a finger lifted at a bad moment does not block the
    // next swipe.
    _swipeFinger = -1;
    if (!_inputEnabled || _isMoving) return;
    // A finger that went left pages forward; anything else, a plain tap included, pages back.
    if (_touchCurrent.x < _touchStart.x) nextTo();
    else presTo();
}

void SelectScene::onTouchesCancelled(const std::vector<Touch>& touches, InputEvent&) {
    // A cancelled touch frees the finger and pages nothing.
    if (!touches.empty() && touches.front().id == _swipeFinger) _swipeFinger = -1;
}

void SelectScene::onKeyReleased(Key key, InputEvent&) {
    if (_inputEnabled && key == Key::Back) askToLeaveWithClick();
}

// Does not test _isMoving as the touch handlers do; it relies on rideTo hiding the arrows and
// letting go of the fingers held on them.
void SelectScene::onbtnClick(ImageButton* sender) {
    if (!_inputEnabled) return;
    if (sender->tag() == 1) nextTo();
    else presTo();
}

void SelectScene::nextTo() {
    // At the last place there is no next one and nothing happens; the arrow is hidden there, but a
    // swipe still gets this far.
    if (const Place* next = nextOnStreet(_currentMap)) rideTo(*next, Facing::Right, &SelectScene::arriveForward);
}

void SelectScene::presTo() {
    if (const Place* previous = previousOnStreet(_currentMap)) rideTo(*previous, Facing::Left, &SelectScene::arriveBack);
}

void SelectScene::rideTo(const Place& place, Facing facing, void (SelectScene::*arrival)()) {
    _isMoving = true;
    // A finger resting on the street while the other hand taps an arrow began its swipe before
    // this ride: it pages nothing when it lifts.
    _swipeFinger = -1;
    // So does a finger still on an arrow or on go when the other hand's swipe drives off.
    if (Context* c = context(); c && c->input && _goButton->parent()) c->input->letGoOfClaimsUnder(*_goButton->parent());
    // Changed at departure: placeGoButton below and the arrival callbacks all read the new place
    // from it.
    _currentMap = place.number;
    turnCar(facing);
    GameApp::setScene(_currentMap);
    // Hidden before it is moved, so the go button is not seen jumping to the next building.
    showButtons(false);
    placeGoButton();
    startRide();
    _street->runAction(
        sequence(moveTo(kRideSeconds, {place.building.streetOffset, 0}), call([this, arrival] { (this->*arrival)(); })));
}

// Having come forward, there is a place behind, so the back arrow needs no check; only the end of
// the street ahead does.
void SelectScene::arriveForward() {
    _goButton->setVisible(true);
    _prevButton->setVisible(true);
    _nextButton->setVisible(nextOnStreet(_currentMap) != nullptr);
    stopCar();
    _isMoving = false;
}

void SelectScene::arriveBack() {
    _goButton->setVisible(true);
    // The reverse of arriveForward: here the start of the street is what may have been reached.
    _prevButton->setVisible(previousOnStreet(_currentMap) != nullptr);
    _nextButton->setVisible(true);
    stopCar();
    _isMoving = false;
}

void SelectScene::placeGoButton() {
    const Place* place = findPlace(_currentMap);
    // Without a building the button stays where it was.
    if (place && place->building.picture) _goButton->setPosition(place->building.goButton);
}

void SelectScene::showButtons(bool show) {
    _goButton->setVisible(show);
    _nextButton->setVisible(show);
    _prevButton->setVisible(show);
}

void SelectScene::onClickGo(ImageButton*) {
    // Reads the stored number rather than _currentMap; rideTo sets both to the same place, and the
    // opening ride changes neither.
    const Place* stored = findPlace(GameApp::getScene());
    if (stored && stored->building.goVoice) GameApp::runAudioEffect(stored->building.goVoice);
    replaceScene(SceneId::Loading);
}

// The car is added to the scene and not to the street, so it stays put while the street moves. The
// wheels and the driver are its children, placed in its own coordinates, and turn round with it.
void SelectScene::createOTO() {
    auto car = make<Picture>("selectmap/thanoto.png");
    car->setAnchor({0, 0});
    _car = add(std::move(car), 10);
    turnCar(Facing::Right);

    auto wheel = [this](const char* file, Vec2 position) {
        auto p = make<Picture>(file);
        p->setPosition(position);
        return _car->add(std::move(p), 0);
    };
    _backWheel = wheel("selectmap/oto_lop1.png", {55, 50});
    _frontWheel = wheel("selectmap/oto_lop2.png", {265, 50});
    _driver = wheel("selectmap/1_01.png", {-10, 65});
    // Seen only while the car drives: startRide shows him and stopCar hides him.
    _driver->setVisible(false);
    for (const Frame& frame : kDriverFrames) Picture::prepare(*this, frame.path);  // not in the rides' frames

    scheduleOnce([this](float elapsed) { startCar(elapsed); }, 1.0f);
}

void SelectScene::turnCar(Facing facing) {
    const CarFacing& f = facing == Facing::Right ? kFacingRight : kFacingLeft;
    // Scale and position go together: flipped at the right-facing x of 20, the car would lie to
    // the left of 20, mostly off the screen.
    _car->setScaleX(f.scaleX);
    _car->setPosition(f.position);
}

void SelectScene::startRide() {
    // 500 degrees a second, or 1150 in a ride of 2.3 s, a little over three turns. A mirrored car
    // mirrors the turn too, so the same angle serves both directions.
    for (Picture* wheel : {_frontWheel, _backWheel}) wheel->runAction(forever(rotateBy(0.1f, 50)));
    _driver->setVisible(true);
    _driver->runAction(forever(animate(kDriverFrames, 0.2f)));
}

void SelectScene::stopCar() {
    // These actions run forever and end only here; left running, the next startRide would add a
    // second set on top.
    for (Picture* p : {_backWheel, _frontWheel, _driver}) p->stopAllActions();
    _driver->setVisible(false);
}

void SelectScene::startCar(float) {
    // The opening ride: the car keeps facing right and nothing is stored.
    auto arrival = [this] {
        // Turns input on. _isMoving stays false during the opening ride, and until this call it is
        // _inputEnabled that keeps touches and keys out.
        createButton();
        stopCar();
    };
    startRide();
    const Place* place = findPlace(_currentMap);
    if (!place || !place->building.picture) return;
    if (!previousOnStreet(_currentMap)) {
        _car->runAction(call(arrival));  // on the next frame: the building is already on screen
        return;
    }
    // Starts from the building before, where createUI left the street, and ends on the stored one.
    _street->runAction(sequence(moveTo(kRideSeconds, {place->building.streetOffset, 0}), call(arrival)));
}
