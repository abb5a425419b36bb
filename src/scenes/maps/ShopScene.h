#pragma once
// The frame and the turns that the four shops share. A shop is a ShopScene with its own table
// (ShopTable.h) and its own layout (createUI); everything else lives here: the buttons, the back
// key, Mommy, the thought bubble, the wishes, picking, dragging, judging and the end.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FormattedName.h"
#include "engine/input/Listener.h"
#include "engine/scene/ImageButton.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Scene.h"
#include "scenes/maps/ShopTable.h"

namespace engine {
class ParticleEmitter;
}

class ShopScene : public engine::Layer {
public:
    bool init() override;

    void createButton();
    virtual void createMomy();
    void createThink();
    void startGame(float);
    void runthink();
    void showthink(int);
    void hidenThink();
    void runWin();
    void onClickButtonUI(engine::ImageButton* sender);
    void onTouchesBegan(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesMoved(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesEnded(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onTouchesCancelled(const std::vector<engine::Touch>& touches, engine::InputEvent& event);
    void onKeyReleased(engine::Key key, engine::InputEvent& event);
    void chopMat(float);
    void miengNoi(bool);
    std::unique_ptr<engine::ParticleEmitter> getParticle();

    // What the shop is in now, for tests and tools.
    const shop::ShopTable& table() const { return _table; }
    int turn() const { return _turn; }
    int wish() const { return _wish; }
    bool isReady() const { return _isReady; }
    bool isDragging() const { return _isDragging; }
    int pickedNumber() const { return _pickedNumber; }
    // The shelf picture of an item, or null once it has been given to Mommy.
    engine::Picture* shelfItem(int number) const { return _items[size_t(number - 1)]; }
    engine::Picture* dragItem() const { return _dragItem; }
    engine::Node* contentNode() const { return _contentNode; }
    engine::Node* momyNode() const { return _momyNode; }
    engine::Picture* thinkBubble() const { return _thinkBubble; }
    engine::Picture* thinkItem() const { return _thinkItem; }
    engine::ImageButton* nextArrow() const { return _nextArrow; }

    // Whether Mommy takes the picked item for the wished one (the fruit shop takes its kind).
    bool accepts(int picked, int wished) const;
    // The picture file of an item number.
    engine::FormattedName itemPicture(int number) const;

protected:
    explicit ShopScene(const shop::ShopTable& table);
    // The shop's own layout; it ends by calling the builders in the shop's order.
    virtual void createUI() = 0;
    // Makes the content node and Mommy's container in it.
    void createContentNodes();
    // The shop's backdrop, behind everything.
    void addBackground(const char* file);
    // Mommy slides in from the right.
    void enterMomy();
    // Builds the items of the table's item places, in order.
    void createItem();
    void createItem(int number, engine::Vec2 position);
    // Puts an item made by the shop's layout on the shelf.
    void addShelfItem(std::unique_ptr<engine::Picture> item, int zOrder);

    engine::Node* _contentNode = nullptr;
    engine::Node* _momyNode = nullptr;
    engine::Picture* _eye = nullptr;
    engine::Picture* _mouth = nullptr;
    std::vector<engine::Picture*> _items;
    int _itemCount = 0;
    int _pickedNumber = 0;
    engine::Picture* _dragItem = nullptr;
    bool _isDragging = false;
    bool _isReady = false;
    int _wish = -1;
    int _turn = -1;
    engine::Picture* _thinkBubble = nullptr;
    engine::Picture* _thinkItem = nullptr;
    engine::ImageButton* _nextArrow = nullptr;
    int _dragFinger = -1;  // the touch that holds _dragItem while _isDragging
    int _picks = 0;        // picks so far: a refusal's end can tell whether a new pick came since
    double _endedAt = 0;   // when runWin ran

private:
    bool holds(const engine::Touch& touch) const;
    int drawWish() const;
    // The picture of an item on its way to Mommy (a shop may show another item's picture).
    engine::FormattedName travellingPicture(int number) const;
    void giveItem();
    void landItem(engine::Picture* item, int point);
    void refuseItem();
    const char* wishVoice(int wish) const;

    const shop::ShopTable& _table;
    // Mommy's container until she enters the content node.
    std::unique_ptr<engine::Node> _momyOwned;
};
