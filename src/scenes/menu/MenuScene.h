#pragma once
// The home screen: Mommy and her stroller on the left, the food market's shelf on the right,
// the logo, the pulsing play button to the street, more games, the music switch; the back key
// asks whether to quit.
#include <array>
#include <memory>
#include <vector>

#include "engine/input/Listener.h"
#include "engine/scene/Scene.h"
#include "scenes/maps/FoodMarketShelf.h"

namespace engine {
class ImageButton;
class Picture;
}  // namespace engine

class MenuScene : public engine::Layer {
public:
    static std::unique_ptr<MenuScene> create(engine::Context& context);
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);

    ~MenuScene() override;
    bool init() override;
    const char* typeName() const override { return "MenuScene"; }
    // The music switch.
    void onTouchesBegan(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesEnded(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesCancelled(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    // The note button: all sound off (the music stops) or on (the menu's track starts again).
    void switchMusic();
    void onKeyReleased(engine::Key key, engine::InputEvent& event);

    void createUI();
    void createMomy();
    // Mommy's blink, every 6 s; about half of the blinks are followed by a silent talk.
    void chopMat(float dt);
    void miengNoi(float dt);
    // Four of the shelf items hop and tip, a new four every 5 s.
    void Itemrung(float dt);
    void onCLickBtnPlay(engine::ImageButton* sender);
    void onCLickMoreGame(engine::ImageButton* sender);

private:
    engine::Node* _contentNode = nullptr;  // shown mirrored: x in it shows at 800 - x
    engine::Node* _momyNode = nullptr;
    engine::Picture* _eye = nullptr;
    engine::Picture* _mouth = nullptr;
    engine::Picture* _musicButton = nullptr;
    bool _musicOn = true;
    int _noteFinger = -1;  // the finger that switched the music and is still down, or -1
    // Entries 0 to 8 the lower row, 9 to 14 the upper row.
    std::array<engine::Picture*, shop::kShelfFoods> _shelfItems{};
};
