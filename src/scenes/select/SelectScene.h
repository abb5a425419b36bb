#pragma once
// The street map: a street wider than the screen with Mommy's home and three shops, paged by
// arrows or swipes while the car drives; the Go button opens the place on screen.
#include <memory>
#include <vector>

#include "engine/input/Listener.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Scene.h"

class DialogScene;
struct Place;

class SelectScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene(engine::Context& context);
    static std::unique_ptr<SelectScene> create(engine::Context& context);
    const char* typeName() const override { return "SelectScene"; }

    ~SelectScene() override;
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesMoved(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesEnded(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesCancelled(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onKeyReleased(engine::Key key, engine::InputEvent& event);

    void createUI();
    void createLa(int z, engine::Vec2 base, engine::Node* tree);
    void createButton();
    void nextTo();
    void presTo();
    void onbtnClick(engine::ImageButton* sender);
    void onClickGo(engine::ImageButton* sender);
    void createOTO();
    void startCar(float elapsed);

private:
    enum class Facing { Right, Left };
    // The car's share of every ride.
    void turnCar(Facing facing);
    void startRide();
    void stopCar();
    // Stores the place, drives the car to its building with the buttons hidden, then runs `arrival`.
    void rideTo(const Place& place, Facing facing, void (SelectScene::*arrival)());
    void arriveForward();
    void arriveBack();
    void placeGoButton();
    void showButtons(bool show);
    // Makes the buttons' menu off the tree, where nothing sees or touches it until createButton
    // puts it in, so that the car's arrival builds nothing.
    void prepareButtons();

    std::unique_ptr<engine::Menu> _buttons;  // until createButton hands it to the tree
    engine::ImageButton* _goButton = nullptr;
    engine::ImageButton* _nextButton = nullptr;
    engine::ImageButton* _prevButton = nullptr;
    engine::Picture* _car = nullptr;
    engine::Picture* _frontWheel = nullptr;
    engine::Picture* _backWheel = nullptr;
    engine::Picture* _driver = nullptr;
    engine::Picture* _street = nullptr;
    int _currentMap = 0;
    engine::Vec2 _touchStart{};
    int _swipeFinger = -1;  // the touch a swipe is read from, -1 when none
    engine::Vec2 _touchCurrent{};
    bool _isMoving = false;
    DialogScene* _exitDialog = nullptr;
    bool _inputEnabled = false;
};
