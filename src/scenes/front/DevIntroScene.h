#pragma once
// Three seconds of the developer's logo over a sparkle, with a jingle; then the home menu.
#include <memory>

#include "engine/scene/Scene.h"

class DevIntroScene : public engine::Layer {
public:
    static std::unique_ptr<DevIntroScene> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);

    ~DevIntroScene() override;
    bool init() override;
    const char* typeName() const override { return "DevIntroScene"; }

    // Builds the logo and the sparkle and starts the timeline.
    void createUI();
};
