// The game window's desktop habits: a minimum size that keeps the design area usable, the
// cursor shown, F11 and Alt+Enter switching fullscreen while other keys leave the window be.
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/WindowHabits.h"
#include "engine/sdl/WindowPlacement.h"
#include "sdl_support.h"

namespace engine {
// So that a failing comparison shows the sizes.
void PrintTo(const WindowPlacement& p, std::ostream* out) {
    *out << p.width << " x " << p.height << (p.fullscreen ? ", full screen" : ", windowed");
}
}  // namespace engine

namespace {

struct NoApp : engine::Application {
    bool onLaunch() override { return true; }
};

SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// A real window on the offscreen video driver.
std::unique_ptr<engine::SdlRenderer> window() {
    return engine::SdlRenderer::createWindow(test::rendererLog(), "habits", 800, 480);
}

TEST(WindowHabitsTest, TheWindowCannotShrinkBelowThreeFifthsOfTheDesignAndShowsTheCursor) {
    EXPECT_EQ(engine::minimumWindowSize({800, 480}).width, 480);
    EXPECT_EQ(engine::minimumWindowSize({800, 480}).height, 288);
    auto renderer = window();
    ASSERT_TRUE(renderer) << SDL_GetError();
    engine::applyWindowHabits(renderer->window(), {800, 480});
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(renderer->window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 288);
    SDL_SetWindowSize(renderer->window(), 200, 100);
    SDL_GetWindowSize(renderer->window(), &w, &h);
    EXPECT_GE(w, 480);
    EXPECT_GE(h, 288);
    EXPECT_TRUE(SDL_GetWindowFlags(renderer->window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(WindowHabitsTest, F11AndAltEnterSwitchFullscreenBothWaysOtherKeysDoNot) {
    auto renderer = window();
    ASSERT_TRUE(renderer) << SDL_GetError();
    engine::Stage stage;
    NoApp app;
    engine::SdlEvents events(stage, app, *renderer);
    const engine::WindowFullscreen& fullscreen = renderer->fullscreen();
    struct Press {
        SDL_Event event;
        bool fullscreenAfter;
    };
    const Press presses[] = {
        {keyDown(SDLK_F11), true},
        {keyDown(SDLK_F11, KMOD_NONE, 1), true},  // held down: no flicker
        {keyDown(SDLK_RETURN, KMOD_LALT), false},
        {keyDown(SDLK_RETURN), false},  // Enter alone is no toggle
        {keyDown(SDLK_KP_ENTER, KMOD_RALT), true},
        {keyDown(SDLK_a, KMOD_LALT), true},
        {keyDown(SDLK_F11), false},
    };
    int step = 0;
    for (const Press& p : presses) {
        events.handle(p.event);
        EXPECT_EQ(fullscreen.isOn(), p.fullscreenAfter) << "after key " << step;
        ++step;
    }
    SDL_Event up = keyDown(SDLK_F11);
    up.type = SDL_KEYUP;
    events.handle(up);
    EXPECT_FALSE(fullscreen.isOn()) << "a released F11 is no second press";
}

TEST(WindowHabitsTest, TwoWindowsInFullscreenEachRememberTheirOwnSize) {
    auto first = engine::SdlRenderer::createWindow(test::rendererLog(), "first", 800, 480);
    auto second = engine::SdlRenderer::createWindow(test::rendererLog(), "second", 640, 400);
    ASSERT_TRUE(first && second) << SDL_GetError();
    ASSERT_TRUE(first->fullscreen().toggle(test::rendererLog()));
    ASSERT_TRUE(second->fullscreen().toggle(test::rendererLog()));
    EXPECT_EQ(engine::currentPlacement(first->fullscreen()), (engine::WindowPlacement{800, 480, true}));
    EXPECT_EQ(engine::currentPlacement(second->fullscreen()), (engine::WindowPlacement{640, 400, true}));
    // Leaving full screen in one window leaves the other as it is.
    ASSERT_TRUE(first->fullscreen().toggle(test::rendererLog()));
    EXPECT_FALSE(first->fullscreen().isOn());
    EXPECT_TRUE(second->fullscreen().isOn());
}

}  // namespace
