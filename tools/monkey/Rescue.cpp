#include "Rescue.h"

namespace monkey {
namespace {

// What to press, in this order of preference: the exit question first, then the way home.
constexpr const char* kPresses[] = {
    "dialogexit/bt_NO.png",     // the exit question: "No"
    "uibutton/btnHome.png",     // every map: home
    "polycidialog/bt_OK.png",   // the policy notice
    "selectmap/btngoplay.png",  // the street has no home button: go into a map
};

engine::Vec2 centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

bool rescue(GameSession& game, HeldTouches& held, double limit, std::string& why) {
    auto& stage = game.stage();
    double start = stage.time();
    if (!stage.isLoopRunning()) game.app().onForeground();
    // Fingers slide off the screen before they lift, so that they press nothing.
    for (auto& [id, at] : held) {
        stage.touchMoved(id, {-100, -100});
        stage.touchEnded(id, {-100, -100});
    }
    held.clear();
    game.frame();
    int nextId = 900000;
    std::string lastPress = "nothing";
    while (stage.time() - start <= limit) {
        if (stage.hasEnded()) {
            why = "the game ended during the rescue";
            return false;
        }
        if (!stage.isFading() && game.sceneName() == "MenuScene") return true;
        if (stage.isFading()) {
            game.frame();
            continue;
        }
        bool pressed = false;
        for (const char* file : kPresses) {
            Target t;
            if (!game.find(file, t)) continue;
            int id = nextId++;
            stage.touchBegan(id, centre(t.box));
            game.frame();
            stage.touchEnded(id, centre(t.box));
            game.frame();
            lastPress = file;
            pressed = true;
            break;
        }
        game.frames(pressed ? 0.3 : 0.1);
    }
    why = "no way home within " + std::to_string(int(limit)) + " s: the game stays in " + game.sceneName() + " (last pressed " +
          lastPress + ")";
    return false;
}

}  // namespace monkey
