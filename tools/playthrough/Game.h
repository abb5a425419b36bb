#pragma once
// The whole game in this process, headless, spoken to only through script lines and read only
// through its trace: the same lines the game binary takes on --script and writes on --trace,
// `tree` lines included.
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/Renderer.h"
#include "engine/stage/Stage.h"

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
    Game(const std::string& settingsFile, uint64_t seed);
    ~Game();
    // Runs script lines; returns the trace lines they wrote (without their times).
    std::vector<std::string> send(const std::string& lines);
    std::vector<NodeLine> tree();
    // The same, as the `node` lines themselves.
    std::vector<std::string> treeLines();
    // The shown nodes showing `file`.
    std::vector<NodeLine> showing(const std::string& file);
    // Waits in steps of 0.1 s until a trace line written since the last wait contains `text`;
    // false after `limit` seconds.
    bool waitFor(const std::string& text, double limit);
    // Whole trace so far, with times.
    const std::vector<std::string>& trace() const { return _trace; }
    // Time of the last trace line containing `text`, or -1.
    double lastTime(const std::string& text) const;
    bool ended() const { return _stage.hasEnded(); }
    void tap(const NodeLine& n);

private:
    engine::Stage _stage;
    engine::NullRenderer _renderer;
    GameApp _app;
    engine::HeadlessRunner _runner{_stage, _app};
    std::vector<std::string> _trace;
    size_t _checked = 0;
};

}  // namespace playthrough
