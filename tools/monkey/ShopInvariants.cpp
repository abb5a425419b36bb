#include "ShopInvariants.h"

#include "engine/scene/Scene.h"
#include "scenes/maps/ShopScene.h"

namespace monkey {
namespace {

// Something of the turns is under way that keeps a shelf item hidden for a while: a finger
// holds it, the refused item waits under the red cross, a given item flies, sparks burst.
bool somethingUnderWay(const ShopScene& shop) {
    if (shop.isDragging()) return true;
    for (const engine::Node* n : shop.children()) {
        if (n->shownFile() == "utity/x.png" || n->typeName() == std::string("Emitter")) return true;
    }
    for (const engine::Node* n : shop.momyNode()->children())
        if (n->zOrder() == 21 && n->actionCount() > 0) return true;
    return false;
}

}  // namespace

bool shopHolds(engine::Scene& running, std::string& why) {
    auto* shop = running.children().empty() ? nullptr : dynamic_cast<ShopScene*>(running.children().front());
    if (!shop) return true;
    const shop::ShopTable& table = shop->table();
    if (!somethingUnderWay(*shop)) {
        for (int n = 1; n <= table.itemCount; ++n) {
            const engine::Picture* item = shop->shelfItem(n);
            if (item && !item->isVisible()) {
                why = std::string(shop->typeName()) + ": shelf item " + std::to_string(n) +
                      " is hidden while nothing holds, flies or bursts";
                return false;
            }
        }
    }
    if (shop->thinkBubble()->isShown() && shop->thinkItem()->isShown() && shop->wish() > 0) {
        const int wish = shop->wish();
        bool onShelf = false;
        for (int n = 1; n <= table.itemCount && !onShelf; ++n) onShelf = shop->shelfItem(n) && shop->accepts(n, wish);
        if (!onShelf || shop->thinkItem()->shownFile() != shop->itemPicture(wish)) {
            why = std::string(shop->typeName()) + ": the bubble shows " + shop->thinkItem()->shownFile() + " for wish " +
                  std::to_string(wish) + (onShelf ? "" : ", which nothing on the shelf answers");
            return false;
        }
    }
    return true;
}

}  // namespace monkey
