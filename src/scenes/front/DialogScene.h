#pragma once
// The exit question, laid over whatever scene runs: "Yes" ends the app, "No" or the back key
// closes it and lets the scene under it go on where it stopped.
#include <memory>

#include "engine/input/Listener.h"
#include "engine/scene/Scene.h"
#include "scenes/kit/Overlay.h"

namespace engine {
class ImageButton;
}

class DialogScene : public kit::Overlay {
public:
    static std::unique_ptr<DialogScene> create(engine::Context& context);
    // Opens a new dialog over the running scene, suspending the scene's own layer (its newest
    // child) until the dialog closes; null when no scene runs.
    static DialogScene* openOverScene();

    ~DialogScene() override;
    // Once on stage the dialog hears the back key before the scene under it.
    void onEnter() override;
    bool init() override;
    void onKeyReleased(engine::Key key, engine::InputEvent& event);
    const char* typeName() const override { return "DialogScene"; }

    void clickYes(engine::ImageButton* sender);
    void clickNo(engine::ImageButton* sender);
};

// Opens the exit dialog over the running scene and suspends the scene's own layer (its last
// child) until the dialog closes.
void my_Show_Dialog_Exit();

// The back key of the menu, the street and the loading scene: a click, then the exit question.
void askToLeaveWithClick();
