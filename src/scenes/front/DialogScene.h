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
    // A dialog made this way hides the banner when it is built, as the question is asked.
    static std::unique_ptr<DialogScene> create(engine::Context& context);
    // Opens the dialog over the running scene, suspending the scene's own layer (its newest
    // child) until the dialog closes; null when no scene runs. It is the one the scene made
    // ready (prepareFor), or a new one.
    static DialogScene* openOverScene();
    // Makes the scene's exit question as the scene is built and keeps it aside, so that asking
    // it, and taking it away to ask it again later, take nothing from the heap.
    static void prepareFor(engine::Scene& scene);

    ~DialogScene() override;
    // The dialog hears the back key before the scene under it (it is drawn in front).
    bool init() override;
    void onKeyReleased(engine::Key key, engine::InputEvent& event);
    const char* typeName() const override { return "DialogScene"; }

    void clickYes(engine::ImageButton* sender);
    void clickNo(engine::ImageButton* sender);

private:
    // Takes the dialog away; one the scene made ready goes back aside for the next question.
    void closeQuestion();
    bool _keptAside = false;
};

// Opens the exit dialog over the running scene and suspends the scene's own layer (its last
// child) until the dialog closes.
void my_Show_Dialog_Exit();

// The back key of the menu, the street and the loading scene: a click, then the exit question.
void askToLeaveWithClick();
