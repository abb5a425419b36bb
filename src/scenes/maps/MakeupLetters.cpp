/*
 * Picks the picture for a letter's number and builds the endless round trip a letter makes from
 * its home through the points of kPath.
 */
#include "scenes/maps/MakeupLetters.h"

#include <cmath>

namespace makeup {
namespace {

float distance(engine::Vec2 a, engine::Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return float(std::sqrt(double(dx * dx + dy * dy)));
}

}  // namespace

const char* letterPicture(int number) {
    static constexpr const char* kPictures[] = {"mapplay4/p.png", "mapplay4/u.png", "mapplay4/e.png",
                                                "mapplay4/k.png", "mapplay4/a.png", "mapplay4/m.png"};
    // Numbers outside 1 to 6 get the same picture as 6.
    return number >= 1 && number <= 6 ? kPictures[number - 1] : "mapplay4/m.png";
}

engine::ActionPtr travel(engine::Node& letter, engine::Vec2 home) {
    using namespace engine;
    const Vec2* p = kPath;
    // Each leg's length divided by a speed gives its duration, so long and short legs look equally
    // fast. Only the leg from p[2] to p[3] is travelled unseen, and ending at home lets the loop
    // restart without a jump.
    float d[6] = {distance(home, p[0]), distance(p[0], p[1]), distance(p[1], p[2]),
                  distance(p[2], p[3]), distance(p[3], p[4]), distance(p[4], home)};
    Node* n = &letter;
    return forever(sequence(moveTo(d[0] / kSeenSpeed, p[0]), moveTo(d[1] / kSeenSpeed, p[1]), moveTo(d[2] / kSeenSpeed, p[2]),
                            call([n] { n->setVisible(false); }), moveTo(d[3] / kHiddenSpeed, p[3]),
                            call([n] { n->setVisible(true); }), moveTo(d[4] / kSeenSpeed, p[4]),
                            moveTo(d[5] / kSeenSpeed, home)));
}

}  // namespace makeup
