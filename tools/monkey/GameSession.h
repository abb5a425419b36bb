#pragma once
// The whole game in this process, headless: a stage with the null renderer and no sound
// device, launched from the policy scene like the real binary, on a settings file that stays
// on disk between launches.
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/render/Renderer.h"
#include "engine/stage/Stage.h"
#include "scenes/SceneTable.h"

namespace monkey {

struct Target {
    std::string file;  // the picture the node shows now
    engine::Rect box;  // world bounding box in design points
};

// What every session's stage starts with: the run's asset root, and where its trace and its
// log lines go.
struct RunSetup {
    std::string assetRoot = "assets";
    engine::LineSink trace, log;
};
RunSetup& runSetup();

class GameSession {
public:
    GameSession(const std::string& settingsFile, uint64_t seed);
    ~GameSession();

    engine::Stage& stage() { return _stage; }
    GameApp& app() { return _app; }
    engine::HeadlessRunner& runner() { return _runner; }
    // One frame of 1/60 s. The draw list is built every few frames only: drawing is most of a
    // frame's cost and the same code runs whichever frame it is.
    void frame();
    void frames(double seconds);
    static constexpr unsigned kDrawEvery = 4;

    // Set when a scene has come on (launched, or its fade over): its name and its node count
    // before any input reached it. The caller takes it.
    struct Arrival {
        std::string scene;
        size_t nodes = 0;
    };
    bool takeArrival(Arrival& out);

    // The running scene's class name, or "" when there is none.
    std::string sceneName() const;
    // Nodes in the running scene (and the leaving one during a fade).
    size_t nodeCount() const;
    // Every shown picture in the running scene that a finger could aim at.
    std::vector<Target> targets() const;
    // The first shown node showing `file`, if any.
    bool find(const std::string& file, Target& out) const;

private:
    engine::NullRenderer _renderer;
    engine::HeadlessSession _session;
    engine::Stage& _stage = _session.stage();
    GameApp _app{_stage, &firstScene};
    engine::HeadlessRunner _runner{_stage, _app};
    unsigned _frameCount = 0;
    bool _wasFading = false;
    Arrival _fading;  // the incoming scene during the fade's latest frame
    bool _arrived = false;
    Arrival _arrival;
};

}  // namespace monkey
