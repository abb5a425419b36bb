#include "engine/sdl/SdlEvents.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int kMouseTouch = 0;

constexpr SDL_Keycode kBackKeys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK};

enum class Lifecycle { Background, Foreground };

struct WindowRule {
    Uint8 event;
    Lifecycle becomes;
};

constexpr WindowRule kWindowRules[] = {
    {SDL_WINDOWEVENT_FOCUS_LOST, Lifecycle::Background},
    {SDL_WINDOWEVENT_MINIMIZED, Lifecycle::Background},
    {SDL_WINDOWEVENT_FOCUS_GAINED, Lifecycle::Foreground},
    {SDL_WINDOWEVENT_RESTORED, Lifecycle::Foreground},
};

}  // namespace

bool SdlEvents::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !_quit;
}

void SdlEvents::toBackground() {
    if (_background) return;
    _background = true;
    _app.onBackground();
}

void SdlEvents::toForeground() {
    if (!_background) return;
    _background = false;
    _app.onForeground();
}

void SdlEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: toBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: toForeground(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) _quit = true;
            for (const WindowRule& r : kWindowRules)
                if (r.event == e.window.event) r.becomes == Lifecycle::Background ? toBackground() : toForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _mouseDown) break;
            _mouseDown = true;
            _stage.touchBegan(kMouseTouch, _renderer.windowToDesign({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            _stage.touchMoved(kMouseTouch, _renderer.windowToDesign({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            _stage.touchEnded(kMouseTouch, _renderer.windowToDesign({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_FINGERDOWN: {
            int id = _nextFinger++;
            _fingers[e.tfinger.fingerId] = id;
            _stage.touchBegan(id, _renderer.normalizedToDesign({e.tfinger.x, e.tfinger.y}));
            break;
        }
        case SDL_FINGERMOTION:
            if (auto it = _fingers.find(e.tfinger.fingerId); it != _fingers.end())
                _stage.touchMoved(it->second, _renderer.normalizedToDesign({e.tfinger.x, e.tfinger.y}));
            break;
        case SDL_FINGERUP:
            if (auto it = _fingers.find(e.tfinger.fingerId); it != _fingers.end()) {
                _stage.touchEnded(it->second, _renderer.normalizedToDesign({e.tfinger.x, e.tfinger.y}));
                _fingers.erase(it);
            }
            break;
        case SDL_KEYUP:
            for (SDL_Keycode k : kBackKeys)
                if (e.key.keysym.sym == k) _stage.keyReleased(Key::Back);
            break;
        default: break;
    }
}

}  // namespace engine
