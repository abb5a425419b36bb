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
    static std::unique_ptr<PolicyScene> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);

    ~PolicyScene() override;
    bool init() override;
    const char* typeName() const override { return "PolicyScene"; }

    // Every picture this scene can show. Each launch shows them first, so a folder with none of
    // them is not the game's assets.
    static constexpr const char* kBackground = "polycidialog/Background.png";
    static constexpr const char* kNoticeWithAds = "polycidialog/parents.png";
    static constexpr const char* kNoticeWithoutAds = "polycidialog/parents_desktop.png";
    static constexpr const char* kOkButton = "polycidialog/bt_OK.png";
    static constexpr const char* kPictures[] = {kBackground, kNoticeWithAds, kNoticeWithoutAds, kOkButton};

    // The link area: only a touch released on it opens the page.
    void openWeb(engine::TouchArea* sender, engine::TouchPhase touchEventType);
    void clickYes(engine::ImageButton* sender);
};
