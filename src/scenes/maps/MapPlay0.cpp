#include "scenes/maps/MapPlay0.h"

#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "app/host/HostCalls.h"
#include "character/CelebrationBurst.h"
#include "character/MommyRig.h"
#include "character/Outfit.h"
#include "engine/action/Action.h"
#include "engine/core/Context.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Picking.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"
#include "scenes/LayerFactory.h"
#include "scenes/kit/CornerButtons.h"
#include "scenes/kit/Listen.h"
#include "scenes/kit/OpeningSounds.h"
#include "scenes/kit/SlantedRow.h"
#include "scenes/front/DialogScene.h"

using namespace engine;

namespace {

using character::Garment;

constexpr Vec2 kHungByTop{0.5f, 1.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};

// The wardrobe's rows, in the order they are built. Each item moves the row's point on by a share
// of its own width, to the right and slightly up (the y step is taken from the width too), and
// is drawn over the items to its right.
struct HangingRow {
    Garment garment;
    kit::SlantedRow row;
    bool visibleAtStart;
};
constexpr kit::SlantedRow::Step kShirtStep = [](float w) { return Vec2{0.55f * w, 12.5f / 112 * w}; };
constexpr kit::SlantedRow::Step kLongStep = [](float w) { return Vec2{0.6f * w, 12.5f / 112 * w}; };
constexpr kit::SlantedRow::Step kShoeStep = [](float w) { return Vec2{0.55f * w, 16.0f / 112 * w}; };
constexpr HangingRow kHangingRows[] = {
    {Garment::Shirt, {"mapplay0/ao/ao_%i.png", 1, 5, {-10, 326}, kShirtStep, kHungByTop}, true},
    {Garment::Trousers, {"mapplay0/quan/quan_%i.png", 1, 6, {-10, 328}, kLongStep, kHungByTop}, false},
    {Garment::Dress, {"mapplay0/vay/vay_%i.png", 1, 5, {-10, 328}, kLongStep, kHungByTop}, false},
    {Garment::Shoes, {"mapplay0/giay/giay_%i.png", 1, 6, {-8, 103}, kShoeStep, kHungByTop}, true},
};
constexpr int kHangingTopZ = 40;

struct BagSpot {
    const char* file;
    Vec2 position;
};
constexpr BagSpot kBags[] = {
    {"mapplay0/tui/tui_1.png", {480, 321}}, {"mapplay0/tui/tui_2.png", {524, 308}}, {"mapplay0/tui/tui_3.png", {568, 302}},
    {"mapplay0/tui/tui_4.png", {480, 218}}, {"mapplay0/tui/tui_5.png", {524, 206}}, {"mapplay0/tui/tui_6.png", {568, 203}},
};
constexpr int kBagZ = 26;

// Which hanging rows a category button shows.
struct Category {
    int tag;
    bool shirts, trousers, dresses;
};
constexpr Category kCategories[] = {
    {1, true, false, false},
    {2, false, true, false},
    {3, false, false, true},
};

// The lamp and the rail; the lamp's tube flickers between its two pictures.
struct Fixture {
    const char* file;
    Vec2 position;
    int z;
    bool flickers;
};
constexpr Fixture kFixtures[] = {
    {"mapplay0/chotden.png", {167, 410}, 23, false},
    {"mapplay0/dentuyp.png", {182, 411}, 25, true},
    {"mapplay0/chotganden.png", {182, 411}, 25, false},
    {"mapplay0/xaophoi.png", {180, 354}, 25, false},
};

// The room's map number.
constexpr int kRoomPlace = 0;

constexpr kit::OpeningSound kOpening[] = {
    {0, "amthanh/level1/Hi!LetschoosebestdressforMommygoingout.Clicktochoose.mp3", false},
    {5.5f, "amthanh/level1/LetsgoshoppingwithMommy.mp3", false},
    {1.7f, "amthanh/bgs/scene-1.mp3", true},
};

constexpr const char* kButtonClick = "amthanh/buttonclick.mp3";  // the category buttons
constexpr const char* kSuccess = "amthanh/success.mp3";
constexpr float kFlightSeconds = 1.0f;
constexpr float kHintStopSeconds = 2.0f;
constexpr Frame kLampFrames[] = {{"mapplay0/dentuyp.png", {0, 0, 326, 75}}, {"mapplay0/dentuyp1.png", {0, 0, 326, 75}}};
constexpr Frame kHandFrames[] = {{"utity/handClick_1.png", {0, 0, 172, 168}}, {"utity/handClick_2.png", {0, 0, 172, 168}}};

// The middle of a picture hung by its top edge.
Vec2 middleOf(const Picture* p) { return p->position() - Vec2{0, p->contentSize().height / 2}; }

// Where a row's copy flies.
enum class FlightTarget {
    MomyPicture,       // the position of Mommy's picture
    AboveMomyPicture,  // that position raised by half the flying picture's height
    BelowBagSpot,      // the bag's spot on Mommy lowered by half the flying picture's height
};
}  // namespace

// How a tap on a row is tested and where the copy of the garment, as Mommy wears it, flies.
struct MapPlay0::RowRule {
    Garment garment;
    Vec2 anchor;
    FlightTarget target;
};

// The rows a tap can reach; the garment drawn on top under the finger is the one taken.
const MapPlay0::RowRule MapPlay0::kRowRules[] = {
    {Garment::Trousers, kHungByTop, FlightTarget::MomyPicture},   {Garment::Shoes, kHungByTop, FlightTarget::AboveMomyPicture},
    {Garment::Bag, kCentre, FlightTarget::BelowBagSpot},          {Garment::Shirt, kHungByTop, FlightTarget::AboveMomyPicture},
    {Garment::Dress, kHungByTop, FlightTarget::AboveMomyPicture},
};

std::unique_ptr<MapPlay0> MapPlay0::create(engine::Context& context) { return createLayer<MapPlay0>(context); }
std::unique_ptr<Scene> MapPlay0::createScene(engine::Context& context) { return createSceneWith<MapPlay0>(context); }

MapPlay0::~MapPlay0() = default;

bool MapPlay0::init() {
    if (!Layer::init()) return false;
    my_Show_AdMod();
    _isFlying = false;
    _flyingItem = add(make<Picture>("character/quan_1.png"), 50);
    _flyingItem->setVisible(false);

    kit::playOpening(*this, kOpening);

    createUI();
    character::prepareCelebrationBurst(*this);

    kit::listenToKeys(*this);
    kit::listenToTouches(*this);
    return true;
}

void MapPlay0::createUI() {
    auto* background = add(make<Picture>("mapplay0/background.png"), -1);
    background->setAnchor({0, 0});
    background->setPosition(0, 0);
    createButton();
    createUIDo();
}

void MapPlay0::createButton() {
    const char* categories[] = {"mapplay0/itemao.png", "mapplay0/itemquan.png", "mapplay0/itemvay.png"};
    auto items = make<Menu>();
    for (int i = 0; i < 3; ++i) {
        auto b = make<ImageButton>(categories[i], categories[i], [this](ImageButton* s) { onClickButtonItem(s); });
        b->setTag(i + 1);
        items->addButton(std::move(b));
    }
    items->setPosition(400, 45);
    items->alignHorizontally(15);
    add(std::move(items), 5);

    kit::addCornerButtons(*this, kRoomPlace, [this](ImageButton* s) { onClickButtonUI(s); });
}

void MapPlay0::createUIDo() {
    // Mommy in the room's pose and the plain outfit, whatever the shops would read.
    _momyOffset = character::kDressingRoomOffset;
    const character::MommyRig rig = character::buildMommy(*this, character::RigVariant::DressingRoom);
    _shirt = rig.shirt;
    _plainSkirt = rig.plainSkirt;
    _dress = rig.dress;
    _trousers = rig.trousers;
    _shoes = rig.shoes;
    _bag = rig.bag;
    // The room always opens on the plain outfit; stored as it opens, what Mommy wears when she
    // leaves is what the shops show, whatever an earlier visit chose.
    _outfit = character::Outfit{};
    _outfit.save();

    for (const Fixture& f : kFixtures) {
        auto* p = add(make<Picture>(f.file), f.z);
        p->setPosition(f.position);
        if (f.flickers) p->runAction(forever(animate(kLampFrames, 0.4f)));
    }

    for (const HangingRow& row : kHangingRows) {
        Row& items = garmentRow(row.garment);
        items.fill(nullptr);
        int n = 1;
        for (auto& pic : kit::makeSlantedRow(*this, row.row)) {
            pic->setVisible(row.visibleAtStart);
            prepareTouches(*pic);
            items[n - 1] = add(std::move(pic), kHangingTopZ - n);
            ++n;
        }
    }

    _bagItems.fill(nullptr);
    for (int k = 0; k < 6; ++k) {
        auto* bag = add(make<Picture>(kBags[k].file), kBagZ);
        bag->setPosition(kBags[k].position);
        prepareTouches(*bag);
        _bagItems[k] = bag;
    }
    // What a flight can show: the tap that starts one reads no file.
    for (const RowRule& rule : kRowRules) {
        const Row& row = garmentRow(rule.garment);
        for (int k = 0; k < int(row.size()); ++k)
            if (row[size_t(k)]) Picture::prepare(*this, character::Outfit::picture(rule.garment, k + 1));
    }

    // The hint hand points at the third trousers (where the third shirt hangs too), then the third
    // shoe, then the third bag, and goes.
    auto* hand = add(make<Picture>("utity/handClick_1.png"), 55);
    hand->setPosition(middleOf(_trouserItems[2]));
    hand->setAnchor({1, 1});
    hand->setScale(0.6f);
    hand->runAction(forever(animate(kHandFrames, 0.4f)));
    const Vec2 shoe = middleOf(_shoeItems[2]);
    const Vec2 bag = _bagItems[2]->position();
    hand->runAction(sequence(delay(kHintStopSeconds), call([hand, shoe] { hand->setPosition(shoe); }), delay(kHintStopSeconds),
                             call([hand, bag] { hand->setPosition(bag); }), delay(kHintStopSeconds),
                             call([hand] { hand->removeFromParent(); })));
}

MapPlay0::Row& MapPlay0::garmentRow(Garment g) {
    switch (g) {
        case Garment::Shirt: return _shirtItems;
        case Garment::Trousers: return _trouserItems;
        case Garment::Dress: return _dressItems;
        case Garment::Shoes: return _shoeItems;
        case Garment::Bag: break;
    }
    return _bagItems;
}

Picture* MapPlay0::wornPicture(Garment g) const {
    switch (g) {
        case Garment::Shirt: return _shirt;
        case Garment::Trousers: return _trousers;
        case Garment::Dress: return _dress;
        case Garment::Shoes: return _shoes;
        case Garment::Bag: break;
    }
    return _bag;
}

void MapPlay0::onClickButtonItem(ImageButton* sender) {
    GameApp::runAudioEffect(kButtonClick);
    for (const Category& c : kCategories) {
        if (c.tag != sender->tag()) continue;
        const std::pair<Row*, bool> rows[] = {{&_shirtItems, c.shirts}, {&_trouserItems, c.trousers}, {&_dressItems, c.dresses}};
        for (auto [row, shown] : rows)
            for (Picture* p : *row)
                if (p) p->setVisible(shown);
    }
}

void MapPlay0::onTouchesBegan(const std::vector<Touch>& touches, InputEvent&) {
    if (_isFlying || touches.empty()) return;
    // The garment the child sees under the finger, whichever row it hangs in.
    constexpr size_t kMost = std::size(kRowRules) * std::tuple_size_v<Row>;
    std::array<Picture*, kMost> shown;
    std::array<std::pair<const RowRule*, int>, kMost> places;
    size_t count = 0;
    for (const RowRule& rule : kRowRules) {
        const Row& row = garmentRow(rule.garment);
        for (int k = 0; k < int(row.size()); ++k) {
            if (!row[size_t(k)]) continue;
            shown[count] = row[size_t(k)];
            places[count++] = {&rule, k};
        }
    }
    const int touched = pickTouched(std::span(shown.data(), count), touches.front().location);
    if (touched >= 0) startFlight(*places[size_t(touched)].first, places[size_t(touched)].second);
}

void MapPlay0::onTouchesMoved(const std::vector<Touch>&, InputEvent&) {}
void MapPlay0::onTouchesEnded(const std::vector<Touch>&, InputEvent&) {}

void MapPlay0::startFlight(const RowRule& rule, int k) {
    context()->log.debug("LOG %i", k);
    _isFlying = true;
    runEffect();
    _flyingItem->setVisible(true);
    _flyingItem->setPicture(character::Outfit::picture(rule.garment, k + 1));
    _flyingItem->setPosition(garmentRow(rule.garment)[k]->position());
    _flyingItem->setAnchor(rule.anchor);

    const float halfHeight = _flyingItem->contentSize().height / 2;
    Vec2 target;
    switch (rule.target) {
        case FlightTarget::MomyPicture: target = wornPicture(rule.garment)->position(); break;
        case FlightTarget::AboveMomyPicture: target = wornPicture(rule.garment)->position() + Vec2{0, halfHeight}; break;
        case FlightTarget::BelowBagSpot: target = character::bagPosition(k + 1) - _momyOffset - Vec2{0, halfHeight}; break;
    }
    _flyingItem->runAction(sequence(jumpTo(kFlightSeconds, target, 40, 0), call([this, &rule, k] { land(rule, k); })));
}

void MapPlay0::land(const RowRule& rule, int k) {
    _flyingItem->setVisible(false);
    _isFlying = false;
    const int id = k + 1;
    if (rule.garment == Garment::Bag) _bag->setPosition(character::bagPosition(id) - _momyOffset);
    _outfit.wear(rule.garment, id);
    const character::ShownClothes shown = _outfit.shown();
    _shirt->setVisible(shown.shirt);
    _dress->setVisible(shown.dress);
    _trousers->setVisible(shown.trousers);
    _plainSkirt->setVisible(shown.plainSkirt);
    Picture* changed = wornPicture(rule.garment);
    changed->setPicture(_outfit.picture(rule.garment));

    auto burst = getParticle();
    GameApp::runAudioEffect(kSuccess);
    burst->setPosition(changed->position());
    add(std::move(burst), 35);
}

void MapPlay0::runEffect() {
    const uint32_t a = GameApp::stage()->random().next() % 100;
    if (a > 60) GameApp::runAudioEffect("amthanh/level1/Great!.mp3");
    else if (a > 30) GameApp::runAudioEffect("amthanh/level1/Sobeautiful!.mp3");
    else GameApp::runAudioEffect("amthanh/level1/Sonice!.mp3");
}

std::unique_ptr<ParticleEmitter> MapPlay0::getParticle() { return character::makeCelebrationBurst(*this); }

void MapPlay0::onClickButtonUI(ImageButton* sender) { kit::pressCornerButton(*this, *sender, kRoomPlace); }

void MapPlay0::onKeyReleased(Key key, InputEvent&) {
    if (key == Key::Back) my_Show_Dialog_Exit();
}
