#pragma once
// Stands between the street and a map: a pulsing logo and a bar that fills in 2 s, the
// full-screen ad prepared and then shown, and the map of the stored number opened.
#include <memory>

#include "engine/input/Listener.h"
#include "engine/render/Preloader.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Scene.h"

class LoadingScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);
    static std::unique_ptr<LoadingScene> create(engine::Context& context);
    const char* typeName() const override { return "LoadingScene"; }

    ~LoadingScene() override;
    void update(float dt);
    bool init() override;
    void onKeyReleased(engine::Key key, engine::InputEvent& event);

private:
    float _elapsed = 0;
    engine::Picture* _bar = nullptr;
    engine::Picture* _star = nullptr;
    bool _routed = false;
    bool _adShown = false;
    int _mapNumber = 0;
    float _barHeight = 39;
    float _barWidth = 315;
    // Decodes the next map's pictures while the bar fills.
    std::unique_ptr<engine::Preloader> _preloader;
};
