#pragma once
// The first scene of every launch: the privacy notice for parents, a link area that asks the
// host for the policy page, and an OK button that goes on to the developer logo.
#include <memory>

#include "engine/scene/Scene.h"

namespace engine {
class ImageButton;
class TouchArea;
enum class TouchPhase;
}  // namespace engine

class PolicyScene : public engine::Layer {
public:
    static std::unique_ptr<PolicyScene> create();
    static std::unique_ptr<engine::Scene> createScene();

    ~PolicyScene() override;
    bool init() override;
    const char* typeName() const override { return "PolicyScene"; }

    // The link area: only a touch released on it opens the page.
    void openWeb(engine::TouchArea* sender, engine::TouchPhase touchEventType);
    void clickYes(engine::ImageButton* sender);
};
