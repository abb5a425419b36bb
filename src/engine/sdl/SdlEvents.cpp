/*
 * Drains SDL's event queue and passes each event on to the stage, the application or the renderer,
 * and to a recorder when one is set. pump() feeds handle(), which sorts by event type; pointer
 * events are converted to design points there and go through began(), moved() and ended(), so the
 * stage and the recorder get the same ids and positions. The button, finger, background and quit
 * state kept between events drops repeats and unmatched halves of a gesture.
 */
#include "engine/sdl/SdlEvents.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/headless/ScriptWriter.h"
#include "engine/sdl/WindowHabits.h"

namespace engine {
namespace {

constexpr int kMouseTouch = 0;

constexpr SDL_Keycode kBackKeys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK};

enum class Lifecycle { Background, Foreground };

struct WindowRule {
    Uint8 event;
    Lifecycle becomes;
};

// One change can match two rules, as when minimising also takes the focus; toBackground() and
// toForeground() ignore the second.
constexpr WindowRule kWindowRules[] = {
    {SDL_WINDOWEVENT_FOCUS_LOST, Lifecycle::Background},
    {SDL_WINDOWEVENT_MINIMIZED, Lifecycle::Background},
    {SDL_WINDOWEVENT_FOCUS_GAINED, Lifecycle::Foreground},
    {SDL_WINDOWEVENT_RESTORED, Lifecycle::Foreground},
};

}  // namespace

// Only the variable's presence counts, so an empty value turns the logging on too.
SdlEvents::SdlEvents(Stage& stage, Application& app, SdlRenderer& renderer)
    : _stage(stage), _app(app), _renderer(renderer), _logInput(std::getenv("TOVALUNE_LOG_INPUT") != nullptr) {}

// The writer is not owned and must stay alive while it is set here; null stops the recording, and
// an empty function leaves F12 without effect.
void SdlEvents::record(ScriptWriter* writer, std::function<void()> onShotKey) {
    _recorder = writer;
    _onShotKey = std::move(onShotKey);
}

void SdlEvents::began(int id, Vec2 p) {
    if (_logInput) _stage.context().log.debug("touch began %d at %.0f %.0f", id, double(p.x), double(p.y));
    _stage.touchBegan(id, p);
    if (_recorder) _recorder->touchBegan(id, p);
}

void SdlEvents::moved(int id, Vec2 p) {
    if (_logInput) _stage.context().log.debug("touch moved %d at %.0f %.0f", id, double(p.x), double(p.y));
    _stage.touchMoved(id, p);
    if (_recorder) _recorder->touchMoved(id, p);
}

void SdlEvents::ended(int id, Vec2 p) {
    if (_logInput) _stage.context().log.debug("touch ended %d at %.0f %.0f", id, double(p.x), double(p.y));
    _stage.touchEnded(id, p);
    if (_recorder) _recorder->touchEnded(id, p);
}

bool SdlEvents::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // Read only once the queue is empty, so events waiting behind a quit are still handled.
    return !_quit;
}

void SdlEvents::toBackground() {
    // Keeps the calls to the app, and the recorded lines, strictly alternating.
    if (_background) return;
    _background = true;
    if (_recorder) _recorder->background();
    _app.onBackground();
}

void SdlEvents::toForeground() {
    if (!_background) return;
    _background = false;
    if (_recorder) _recorder->foreground();
    _app.onForeground();
}

void SdlEvents::quit() {
    _quit = true;
    _stage.end();
}

void SdlEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        // The window's close button (or SIGTERM, which SDL turns into a quit) ends the game as
        // the exit question's "Yes" does.
        case SDL_QUIT: quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: toBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: toForeground(); break;
        case SDL_WINDOWEVENT:
            // SDL follows the closing of its last window with SDL_QUIT, so quit() can run twice
            // for one click.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _recorder) {
                // The text is 61 characters without its numbers, and two ints add at most 22, so
                // 96 bytes hold it.
                char text[96];
                std::snprintf(text, sizeof text, "the window is %d x %d from here on; a replay keeps its first size",
                              int(e.window.data1), int(e.window.data2));
                _recorder->comment(text);
            }
            for (const WindowRule& r : kWindowRules)
                if (r.event == e.window.event) r.becomes == Lifecycle::Background ? toBackground() : toForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those as
            // well would turn one finger into two touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _mouseDown) break;
            _mouseDown = true;
            began(kMouseTouch, _renderer.windowToDesign({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            // Movement without the button held is hovering, which is no touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            moved(kMouseTouch, _renderer.windowToDesign({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            ended(kMouseTouch, _renderer.windowToDesign({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_FINGERDOWN: {
            // Engine ids are not reused: with fingers 1 and 2 down, lifting the first and putting
            // it back gives 3, even if SDL repeats its own id.
            int id = _nextFinger++;
            _fingers[e.tfinger.fingerId] = id;
            began(id, _renderer.normalizedToDesign({e.tfinger.x, e.tfinger.y}));
            break;
        }
        case SDL_FINGERMOTION:
            // A finger whose press was not seen here has no engine id, so its movement is dropped.
            if (auto it = _fingers.find(e.tfinger.fingerId); it != _fingers.end())
                moved(it->second, _renderer.normalizedToDesign({e.tfinger.x, e.tfinger.y}));
            break;
        case SDL_FINGERUP:
            if (auto it = _fingers.find(e.tfinger.fingerId); it != _fingers.end()) {
                // The id is read from the map entry, so the entry goes only afterwards.
                ended(it->second, _renderer.normalizedToDesign({e.tfinger.x, e.tfinger.y}));
                _fingers.erase(it);
            }
            break;
        case SDL_KEYDOWN:
            if (isFullscreenToggle(e)) _renderer.fullscreen().toggle(_stage.context().log);
            if (isSoundKey(e)) {
                _app.onSoundKey();
                if (_recorder) _recorder->soundKey();
            }
            // Holding F12 takes one shot, as key repeats are skipped.
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat && _onShotKey) _onShotKey();
            break;
        case SDL_KEYUP:
            // Back acts on release, so a held key counts once however often its press repeats.
            for (SDL_Keycode k : kBackKeys)
                if (e.key.keysym.sym == k) {
                    _stage.keyReleased(Key::Back);
                    if (_recorder) _recorder->keyBack();
                }
            break;
        default: break;
    }
}

}  // namespace engine
