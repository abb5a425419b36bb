/*
 * Advances each picture's turn and move by one time step, builds its matrix, combines it with a
 * fixed parent matrix and writes four corners into a vertex array that every frame overwrites.
 * Sixty frames run before callgrind starts counting at frame 0. All state sits in one vector of
 * structs, walked in order.
 */
#include "FlatReference.h"

#include <valgrind/callgrind.h>

#include <cstdint>
#include <vector>

#include "engine/core/FastMath.h"
#include "engine/render/DrawList.h"

namespace bench {
namespace {

// One picture: a turn of 50 degrees every 0.1 s and a move to and fro, timed as the engine's
// intervals are (elapsed time in double, ending when within 1e-4 s of the length).
struct FlatPicture {
    float x, y, rotation;
    float anchorX, anchorY, width, height;
    double turnElapsed, turnLength;
    // turnFrom is the angle at which the current turn began; the shown rotation is worked out from
    // it every frame.
    float turnFrom, turnBy;
    double moveElapsed, moveLength;
    float fromX, fromY, toX, toY;
};

}  // namespace

unsigned runFlatReference(int count, int frames) {
    std::vector<FlatPicture> pictures(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float x = float((i * 37) % 800), y = float((i * 53) % 480);
        // Values follow the field order of FlatPicture, so reordering the fields means reordering
        // these. The anchor (32, 32) is the centre of the 64 x 64 picture.
        pictures[size_t(i)] = {x, y, 0, 32, 32, 64, 64, 0, 0.1, 0, 50, 0, 1, x, y, x + 20, y};
    }
    std::vector<engine::Vertex> vertices(size_t(count) * 4);
    // The parents' transform, composed once: a small turn and a shift.
    const float pa = 0.9998f, pb = 0.0175f, pc = -0.0175f, pd = 0.9998f, ptx = 40, pty = 0;
    const float dt = 1.0f / 60;
    const uint32_t white = 0xffffffffu;
    uint32_t indices = 0;
    for (int frame = -60; frame < frames; ++frame) {
        if (frame == 0) CALLGRIND_START_INSTRUMENTATION;
        engine::Vertex* v = vertices.data();
        for (FlatPicture& p : pictures) {
            p.turnElapsed += dt;
            // Six steps of 1/60 s make one turn of 0.1 s; the tolerance ends it on the sixth even
            // if rounding leaves the sum a hair short. Subtracting the length, rather than setting
            // zero, carries the remainder into the next turn.
            if (p.turnElapsed + 1e-4 >= p.turnLength) {
                p.turnFrom += p.turnBy;
                p.turnElapsed -= p.turnLength;
            }
            p.rotation = p.turnFrom + p.turnBy * float(p.turnElapsed / p.turnLength);
            p.moveElapsed += dt;
            if (p.moveElapsed + 1e-4 >= p.moveLength) {
                // Swapping the ends makes the next second run the same path backwards.
                std::swap(p.fromX, p.toX);
                std::swap(p.fromY, p.toY);
                p.moveElapsed -= p.moveLength;
            }
            float t = float(p.moveElapsed / p.moveLength);
            p.x = p.fromX + (p.toX - p.fromX) * t;
            p.y = p.fromY + (p.toY - p.fromY) * t;

            float sine, cosine;
            engine::sinCosDegrees(p.rotation, sine, cosine);
            const float a = cosine, b = -sine, c = sine, d = cosine;
            // Picks the shift that puts the anchor exactly on (x, y) after the turn; at 0 degrees
            // tx is simply x - 32.
            const float tx = p.x - (a * p.anchorX + c * p.anchorY), ty = p.y - (b * p.anchorX + d * p.anchorY);
            const float wa = pa * a + pc * b, wb = pb * a + pd * b, wc = pa * c + pc * d, wd = pb * c + pd * d;
            const float wx = pa * tx + pc * ty + ptx, wy = pb * tx + pd * ty + pty;
            // The picture's two edges as vectors: the other three corners are the first plus one
            // or both, with no further matrix products.
            const float aw = wa * p.width, bw = wb * p.width, ch = wc * p.height, dh = wd * p.height;
            engine::DrawList::setVertex(v[0], {wx, wy}, white, 0, 1);
            engine::DrawList::setVertex(v[1], {wx + aw, wy + bw}, white, 1, 1);
            engine::DrawList::setVertex(v[2], {wx + ch, wy + dh}, white, 0, 0);
            engine::DrawList::setVertex(v[3], {wx + aw + ch, wy + bw + dh}, white, 1, 0);
            v += 4;
            indices += 6;
        }
        // Tells the compiler that the vertices may be read here, so it cannot drop the writes of
        // frames that are later overwritten.
        asm volatile("" : : "r"(vertices.data()) : "memory");
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    // Warm-up frames add to the index total too: 2,000 pictures and 300 frames give 360 * 12,000 =
    // 4,320,000. Reading vertex 1 needs at least one picture.
    return indices + unsigned(vertices[1].x);
}

}  // namespace bench
