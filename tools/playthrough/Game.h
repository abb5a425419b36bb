#pragma once
// The whole game in this process, headless, spoken to only through script lines and read only
// through its trace: the same lines the game binary takes on --script and writes on --trace,
// `tree` lines and checks included.
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/stage/Stage.h"
#include "scenes/SceneTable.h"

namespace playthrough {

// One `node` line of a tree dump.
struct NodeLine {
    int depth = 0;
    std::string type, file;
    float x = 0, y = 0, w = 0, h = 0;
    bool visible = false;
    int z = 0, tag = 0;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
};

class Game {
public:
    // The game on a stage of its own over `assets`; its log lines go to `log`.
    Game(uint64_t seed, const std::string& assets, engine::LineSink log);
    ~Game();
    // Runs script lines; returns the trace lines they wrote (without their times). A line that
    // is bad or a check that fails stops them; failure() then says which and why.
    std::vector<std::string> send(const std::string& lines);
    const std::string& failure() const { return _failure; }
    std::vector<NodeLine> tree();
    // The same, as the `node` lines themselves.
    std::vector<std::string> treeLines();
    // Where its pictures are read from.
    const engine::Assets& assets() { return _stage.context().assets; }

private:
    engine::HeadlessSession _session;
    engine::Stage& _stage = _session.stage();
    std::vector<std::string>& _trace = _session.trace();
    GameApp _app{_stage, &firstScene};
    engine::HeadlessRunner _runner{_stage, _app};
    std::string _failure;
};

}  // namespace playthrough
