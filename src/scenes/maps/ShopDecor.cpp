/*
 * Builds one picture per table row under a parent node and leaves its motion to repeating actions,
 * so no code here runs per frame.
 */
#include "scenes/maps/ShopDecor.h"

#include "engine/action/Action.h"
#include "engine/scene/Picture.h"

using namespace engine;

namespace shop {
namespace {

constexpr float kDriveSeconds = 4;

// The first leg starts where the row placed the car: from x 450 to 900 it takes the same 4 s as a
// full lap from 0, so it looks half as fast. y is read once and reused for each lap.
void drive(Picture& car, float toX, float againFromX) {
    float y = car.position().y;
    Picture* p = &car;
    car.runAction(forever(sequence(moveTo(kDriveSeconds, {toX, y}), call([p, againFromX, y] {
                                       p->setPosition({againFromX, y});
                                   }))));
}

}  // namespace

void buildDecor(Node& parent, std::span<const Decor> rows) {
    for (const Decor& d : rows) {
        auto picture = parent.make<Picture>(d.file);
        picture->setPosition(d.at);
        picture->setAnchor(d.anchor);
        Picture* p = parent.add(std::move(picture), d.z);
        switch (d.motion) {
            case Motion::None: break;
            case Motion::DriveRight: drive(*p, 900, 0); break;
            case Motion::DriveLeft:
                p->setFlipX(true);
                drive(*p, 0, 900);
                break;
            case Motion::Glow: p->runAction(forever(sequence(fadeOut(d.fadeOut), fadeIn(d.fadeIn)))); break;
        }
    }
}

}  // namespace shop
