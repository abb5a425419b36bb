#pragma once
// The cosmetics shop: 22 goods, cars driving by, three lamps, the running letters of "makeup",
// seven turns with spoken wishes, Mommy standing further right, and a return to the street by
// itself after the last turn.
#include <memory>

#include "engine/scene/Scene.h"
#include "scenes/maps/ShopScene.h"

class MapPlay4 : public ShopScene {
public:
    MapPlay4();
    static std::unique_ptr<MapPlay4> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);
    const char* typeName() const override { return "MapPlay4"; }

    void createUI() override;
    using ShopScene::createItem;
    void createMakeup();
    void createMakeup(int number, engine::Vec2 home);
};
