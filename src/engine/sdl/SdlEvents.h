#pragma once
// SDL's events turned into the engine's: the mouse is finger 0, real touches get ids of their
// own, positions go through the letterbox into design points; Escape, Backspace and the
// platform's back button are the back key; F11 and Alt+Enter switch fullscreen; M is the sound
// key; closing the window ends the game as the exit question's "Yes" does; losing focus,
// being minimised or sent to the background is the app's background, getting them back its
// foreground. A session being recorded writes every event that reaches the game to its
// ScriptWriter, and F12 takes a shot.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Application.h"
#include "engine/stage/Stage.h"

union SDL_Event;

namespace engine {

class ScriptWriter;

class SdlEvents {
public:
    // With TOVALUNE_LOG_INPUT set in the environment every touch is also logged (and so traced).
    SdlEvents(Stage& stage, Application& app, SdlRenderer& renderer);
    // Handles every waiting event; false once the window was closed or the app asked to quit.
    bool pump();
    void handle(const SDL_Event& event);
    bool quitRequested() const { return _quit; }
    bool inBackground() const { return _background; }
    // From now on every event that reaches the game also goes to `writer`; F12 calls `onShotKey`.
    void record(ScriptWriter* writer, std::function<void()> onShotKey);

private:
    void quit();
    void toBackground();
    void toForeground();
    void began(int id, Vec2 p);
    void moved(int id, Vec2 p);
    void ended(int id, Vec2 p);

    Stage& _stage;
    Application& _app;
    SdlRenderer& _renderer;                     // its window switches full screen
    std::unordered_map<int64_t, int> _fingers;  // SDL finger id to the engine's touch id
    int _nextFinger = 1;                        // 0 is the mouse
    bool _mouseDown = false;
    bool _background = false;
    bool _quit = false;
    bool _logInput = false;
    ScriptWriter* _recorder = nullptr;
    std::function<void()> _onShotKey;
};

}  // namespace engine
