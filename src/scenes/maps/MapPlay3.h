#pragma once
// The toy shop: 17 toys on stepped shelves, two toy cars driving across the back, six turns,
// and a spoken line for six of the toys when Mommy wishes for them.
#include <memory>

#include "engine/scene/Scene.h"
#include "scenes/maps/ShopScene.h"

class MapPlay3 : public ShopScene {
public:
    MapPlay3();
    static std::unique_ptr<MapPlay3> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);
    const char* typeName() const override { return "MapPlay3"; }

    void createUI() override;
    using ShopScene::createItem;
};
