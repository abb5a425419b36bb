#pragma once
// The fruit shop: 32 fruits on a stall of five pictures; fruits of one kind stand in for one
// another, six turns, no sound of its own. Reached by the food market's arrow.
#include <memory>

#include "engine/scene/Scene.h"
#include "scenes/maps/ShopScene.h"

class MapPlay2 : public ShopScene {
public:
    MapPlay2();
    static std::unique_ptr<MapPlay2> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);
    const char* typeName() const override { return "MapPlay2"; }

    void createUI() override;
    using ShopScene::createItem;
};
