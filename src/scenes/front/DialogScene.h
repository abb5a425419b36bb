#pragma once
// The exit question, laid over whatever scene runs: "Yes" ends the app, "No" or the back key
// closes it and lets the scene under it go on where it stopped.
#include <memory>

#include "engine/input/Listener.h"
#include "engine/scene/Scene.h"

namespace engine {
class ImageButton;
}

class DialogScene : public engine::Layer {
public:
    static std::unique_ptr<DialogScene> create();

    ~DialogScene() override;
    // Once on stage the dialog hears the back key before the scene under it.
    void onEnter() override;
    bool init() override;
    void onKeyReleased(engine::Key key, engine::InputEvent& event);
    const char* typeName() const override { return "DialogScene"; }

    void clickYes(engine::ImageButton* sender);
    void clickNo(engine::ImageButton* sender);

private:
    // Takes the dialog away and wakes every suspended child of the running scene.
    void close();
};

// Opens the exit dialog over the running scene and suspends the scene's own layer (its last
// child) until the dialog closes.
void my_Show_Dialog_Exit();

// The back key of the menu, the street and the loading scene: a click, then the exit question.
void askToLeaveWithClick();
