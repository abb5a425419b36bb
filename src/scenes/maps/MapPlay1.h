#pragma once
// The food market: fifteen foods on two slanting shelf rows, a girl walking by behind them, seven
// turns, and an arrow on to the fruit shop at the end.
#include <memory>

#include "engine/scene/Scene.h"
#include "scenes/maps/ShopScene.h"

class MapPlay1 : public ShopScene {
public:
    MapPlay1();
    static std::unique_ptr<MapPlay1> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);
    const char* typeName() const override { return "MapPlay1"; }

    void createUI() override;
    // The food market's Mommy enters by herself once she is built.
    void createMomy() override;
};
