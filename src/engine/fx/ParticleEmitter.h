#pragma once
// A particle emitter in gravity mode: particles leave the emitter with a speed and direction,
// pulled by gravity and by radial and tangential accelerations, changing colour, size and spin
// over their life. Particles live in the emitter's own space.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

struct EmitterSettings {
    int capacity = 100;
    float duration = -1;  // seconds of emission; -1 emits forever
    Vec2 gravity{};
    float angle = 90, angleVariance = 0;  // degrees, counter-clockwise from +x
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    Vec2 positionVariance{};
    float life = 1, lifeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1;       // -1 keeps the start size
    float emissionRate = 10;  // particles a second
    bool additive = false;
    bool removeWhenFinished = false;
    std::string texture = "test.png";
};

class ParticleEmitter : public Node {
public:
    static std::unique_ptr<ParticleEmitter> create(Context& context, const EmitterSettings& settings);
    // Keeps room on the stage of `context` for the particles of one emitter of these settings, so
    // that making it later, in the middle of play, takes nothing from the heap.
    static void prepare(Context& context, const EmitterSettings& settings);
    ~ParticleEmitter() override;
    const char* typeName() const override { return "Emitter"; }
    const EmitterSettings& settings() const { return _settings; }
    EmitterSettings& settings() { return _settings; }
    void setTexture(const std::string& path);
    size_t liveCount() const { return _live; }
    bool finished() const { return _finished; }

    // Advances the particles (the stage calls it once a frame through an update).
    void advance(float dt);
    void draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    ParticleEmitter(Context& context, const EmitterSettings& s);
    static std::size_t strideFor(int capacity) { return (std::size_t(std::max(0, capacity)) + 3) / 4 * 4; }
    void emitOne();

    struct Particle {
        Vec2 pos, dir;
        float radialAccel, tangentialAccel;
        float r, g, b, a, dr, dg, db, da;
        float size, dsize, rot, drot, timeLeft;
    };
    // The particles' fields, each an array of _stride floats (the capacity rounded up to four).
    enum Field : size_t {
        PosX,
        PosY,
        DirX,
        DirY,
        Radial,
        Tangential,
        R,
        G,
        B,
        A,
        DR,
        DG,
        DB,
        DA,
        Size,
        DSize,
        Rot,
        DRot,
        TimeLeft,
        kFields
    };
    float* lane(size_t field) { return _lanes.get() + field * _stride; }
    const float* lane(size_t field) const { return _lanes.get() + field * _stride; }

    EmitterSettings _settings;
    // Not cleared up front (a burst of hundreds of sparks made in a frame would clear them all):
    // each group of four is cleared when its first particle is emitted. Taken from the stage's
    // spare buffers and given back to them.
    std::unique_ptr<float[]> _lanes;
    size_t _capacity = 0, _stride = 0;
    size_t _live = 0;
    float _emitCounter = 0, _elapsed = 0;
    bool _finished = false;
    // Whether any particle emitted so far turns or changes size. Until one does, every living
    // particle keeps a spin of 0 and its start size, so their steps and the draw's turning skip
    // them: adding 0 changes nothing.
    bool _turns = false, _resizes = false;
    TextureId _texture = kNoTexture;
};

}  // namespace engine
