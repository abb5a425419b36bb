#pragma once
// The dressing room at home: a wardrobe of shirts, trousers or dresses above a row of shoes, six
// bags, and Mommy on the right. A tapped garment flies onto her, is stored as her outfit for
// the shops and is crowned with a burst of sparks.
#include <array>
#include <memory>
#include <vector>

#include "character/Outfit.h"
#include "engine/core/Geometry.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/input/Listener.h"
#include "engine/scene/Scene.h"

namespace engine {
class ImageButton;
class Picture;
}  // namespace engine

class MapPlay0 : public engine::Layer {
public:
    // One wardrobe row or the bags: entries 0 .. count-1 hold item 1 .. count, the rest are null.
    using Row = std::array<engine::Picture*, 7>;
    using Garment = character::Garment;

    static std::unique_ptr<MapPlay0> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);

    ~MapPlay0() override;
    bool init() override;
    const char* typeName() const override { return "MapPlay0"; }
    void onTouchesBegan(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesMoved(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesEnded(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onKeyReleased(engine::Key key, engine::InputEvent& event);

    void createUI();
    void createButton();
    void createUIDo();

    // Category buttons (tags 1 shirts, 2 trousers, 3 dresses) and corner buttons (4 street,
    // 5 more games, 6 home).
    void onClickButtonItem(engine::ImageButton* sender);
    void onClickButtonUI(engine::ImageButton* sender);
    // One of three praise voices at the start of every flight.
    void runEffect();
    // A new burst of sparks, removed from this scene 0.7 s later; the caller places and adds it.
    std::unique_ptr<engine::ParticleEmitter> getParticle();

private:
    struct RowRule;
    static const RowRule kRowRules[];

    Row& garmentRow(Garment g);
    // The picture on Mommy that a row's items replace.
    engine::Picture* wornPicture(Garment g) const;
    // Sends a copy of the tapped item, as Mommy wears it, onto her in 1 s.
    void startFlight(const RowRule& rule, int k);
    void land(const RowRule& rule, int k);

    engine::Picture* _dress = nullptr;
    engine::Picture* _trousers = nullptr;
    engine::Picture* _shirt = nullptr;
    engine::Picture* _shoes = nullptr;
    engine::Picture* _bag = nullptr;
    engine::Picture* _plainSkirt = nullptr;
    Row _trouserItems{};
    Row _shirtItems{};
    Row _dressItems{};
    Row _shoeItems{};
    Row _bagItems{};
    engine::Vec2 _momyOffset{};
    bool _isFlying = false;
    engine::Picture* _flyingItem = nullptr;
    // What Mommy wears in the room, as stored.
    character::Outfit _outfit;
};
