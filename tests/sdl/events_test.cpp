// SDL events reach the engine as touches in design points, the back key, and the app's
// background and foreground.
#include "engine/sdl/SdlEvents.h"
#include "sdl_support.h"

namespace {

using engine::Vec2;

// Keeps the callbacks in the order they came and never clears them, so a repeated or missing one
// changes the whole list that a test compares.
struct Recorder : engine::Application {
    bool onLaunch() override { return true; }
    void onBackground() override { lifecycle.push_back("background"); }
    void onForeground() override { lifecycle.push_back("foreground"); }
    std::vector<std::string> lifecycle;
};

// A 1000 x 480 target: 100 pixels of bar on each side of the design area.
struct EventsTest : ::testing::Test {
    // Must stay declared before `events`, which is built from its stage and renderer: members are
    // constructed in the order they are declared.
    test::RenderFixture f{engine::SdlRenderer::createSoftware(test::rendererLog(), 1000, 480)};
    Recorder app;
    engine::SdlEvents events{f.stage, app, *f.renderer};
    // One entry for each touch, as "kind id x y".
    std::vector<std::string> touches;
    int backKeys = 0;

    EventsTest() {
        // Makes one handler for each kind of touch. `kind` is kept as a bare pointer, which is
        // sound because the callers pass string literals; `this` ties the handlers to the fixture.
        auto record = [this](const char* kind) {
            return [this, kind](const std::vector<engine::Touch>& ts, engine::InputEvent&) {
                // Rounded to whole design points, so that a tiny float error from the scaling
                // cannot upset the string comparison.
                for (auto& t : ts)
                    touches.push_back(std::string(kind) + " " + std::to_string(t.id) + " " +
                                      std::to_string(int(std::lround(t.location.x))) + " " +
                                      std::to_string(int(std::lround(t.location.y))));
            };
        };
        f.scene->listeners().touch.push_back({record("began"), record("moved"), record("ended"), {}});
        f.scene->listeners().keyReleased.push_back([this](engine::Key k, engine::InputEvent&) {
            if (k == engine::Key::Back) ++backKeys;
        });
    }
    void send(SDL_Event e) { events.handle(e); }
    // SDL_Event is a union whose motion and button members lay out their fields differently, so
    // only the member that belongs to `type` may be filled.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // `x` and `y` are fractions of the target from 0 to 1, not pixels: 0.1 across 1000 pixels is
    // pixel 100, the left edge of the design area.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    void frame() { f.frame(); }
};

TEST_F(EventsTest, TheMouseIsFingerZeroInDesignPointsThroughTheLetterbox) {
    send(mouse(SDL_MOUSEMOTION, 300, 100));  // no button held: not a touch
    // The target is 480 high, so one pixel is one design point: x loses the 100 of the bar and y
    // is turned over, giving 500 - 100 = 400 and 480 - 240 = 240.
    send(mouse(SDL_MOUSEBUTTONDOWN, 500, 240));
    send(mouse(SDL_MOUSEMOTION, 150, 480));
    send(mouse(SDL_MOUSEBUTTONDOWN, 150, 480, SDL_BUTTON_RIGHT));
    send(mouse(SDL_MOUSEBUTTONUP, 50, 0));                                           // released over the left bar
    // Sent when no button is held any more, so if it were taken for a press it would show as a
    // second "began".
    send(mouse(SDL_MOUSEBUTTONDOWN, 500, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // a copy of a touch
    frame();
    EXPECT_EQ(touches, (std::vector<std::string>{"began 0 400 240", "moved 0 50 0", "ended 0 -50 480"}));
}

TEST_F(EventsTest, FingersAreRealTouchesEachWithItsOwnId) {
    // SDL's ids are arbitrary; the engine's count up in the order the fingers come down, from 1
    // because 0 is the mouse. So 77 becomes 1 and 12 becomes 2, and 77 keeps its 1 after 12 has
    // lifted.
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 12, 0.1f, 1.0f));
    send(finger(SDL_FINGERMOTION, 77, 0.9f, 0.0f));
    send(finger(SDL_FINGERUP, 12, 0.1f, 1.0f));
    send(finger(SDL_FINGERUP, 77, 0.9f, 0.0f));
    send(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));  // a finger that never came down
    frame();
    EXPECT_EQ(touches,
              (std::vector<std::string>{"began 1 400 240", "began 2 0 0", "moved 1 800 480", "ended 2 0 0", "ended 1 800 480"}));
}

TEST_F(EventsTest, EscapeBackspaceAndTheBackButtonAreTheBackKeyWhenReleased) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        send(key(SDL_KEYDOWN, k));
        // A frame runs after the press as well, so that a back key wrongly given on key down would
        // be counted here.
        frame();
        EXPECT_EQ(backKeys, 0);
        send(key(SDL_KEYUP, k));
        frame();
        EXPECT_EQ(backKeys, 1) << SDL_GetKeyName(k);
        // Each key is counted from zero, so one that gives nothing cannot hide behind the one
        // before.
        backKeys = 0;
    }
    send(key(SDL_KEYUP, SDLK_SPACE));
    frame();
    EXPECT_EQ(backKeys, 0);
}

TEST_F(EventsTest, LosingFocusMinimisingAndGoingToTheBackgroundAreOneBackgroundEach) {
    struct Step {
        SDL_Event event;
        // The whole history up to this step, not just what the step adds.
        std::vector<std::string> after;
    };
    SDL_Event willBackground{}, didForeground{};
    willBackground.type = SDL_APP_WILLENTERBACKGROUND;
    didForeground.type = SDL_APP_DIDENTERFOREGROUND;
    const Step steps[] = {
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), {}},  // already in front
        {window(SDL_WINDOWEVENT_FOCUS_LOST), {"background"}},
        {window(SDL_WINDOWEVENT_MINIMIZED), {"background"}},  // still away: not twice
        {window(SDL_WINDOWEVENT_RESTORED), {"background", "foreground"}},
        {willBackground, {"background", "foreground", "background"}},
        {didForeground, {"background", "foreground", "background", "foreground"}},
        {window(SDL_WINDOWEVENT_MINIMIZED), {"background", "foreground", "background", "foreground", "background"}},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED),
         {"background", "foreground", "background", "foreground", "background", "foreground"}},
    };
    for (const Step& s : steps) {
        // No frame is run here: the callback must have come by the time `handle` returns.
        send(s.event);
        EXPECT_EQ(app.lifecycle, s.after);
    }
    // None of the steps above, going to the background included, may count as a wish to quit; only
    // the close event that follows does.
    EXPECT_FALSE(events.quitRequested());
    send(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(events.quitRequested());
}

}  // namespace
