/*
 * Runs script lines against the game in this process and returns what they added to the trace.
 * Everything goes through send(): treeLines() sends "tree" and then cuts the output off the trace
 * again, and tree() parses those lines into NodeLine values. Each send() clears the failure text,
 * so read failure() before asking for the tree.
 */
#include "Game.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/headless/Script.h"

namespace playthrough {

Game::Game(uint64_t seed, const std::string& assets, engine::LineSink log)
    : _session(engine::SessionSetup().withAssets(assets).withSeed(seed).keepingTrace()) {
    // Set before onLaunch(), so that lines logged during launch reach the sink too.
    _stage.context().log.setSink(std::move(log));
    // The checks of the script lines see the trace from the launch on.
    _runner.watchTrace();
    _app.onLaunch();
}

Game::~Game() = default;

std::vector<std::string> Game::send(const std::string& lines) {
    size_t from = _trace.size();
    std::istringstream in(lines);
    std::string line, error;
    engine::ScriptCommand c;
    _failure.clear();
    // Once the stage has ended, the remaining lines are skipped and no failure is set.
    for (int n = 1; std::getline(in, line) && !_stage.hasEnded(); ++n) {
        if (!engine::parseScriptLine(line, c, error)) {
            _failure = "line " + std::to_string(n) + ": " + error;
            break;
        }
        if (!_runner.execute(c)) {
            _failure = "line " + std::to_string(n) + ": " + _runner.failure();
            break;
        }
    }
    std::vector<std::string> out;
    // Cuts through the first space: "1.25 scene MapPlay1" becomes "scene MapPlay1". Without a
    // space, npos + 1 wraps to 0 and the line stays whole.
    for (size_t i = from; i < _trace.size(); ++i) out.push_back(_trace[i].substr(_trace[i].find(' ') + 1));
    return out;
}

std::vector<std::string> Game::treeLines() {
    size_t from = _trace.size();
    auto lines = send("tree");
    // Node lines are read here and not kept: the trace keeps events, not pictures.
    _trace.resize(from);
    return lines;
}

std::vector<NodeLine> Game::tree() {
    std::vector<NodeLine> nodes;
    for (const std::string& l : treeLines()) {
        std::istringstream in(l);
        std::string kind;
        NodeLine n;
        int visible = 0;
        // A line of another kind, or with a field that doesn't parse, is skipped.
        if (in >> kind >> n.depth >> n.type >> n.file >> n.x >> n.y >> n.w >> n.h >> visible >> n.z >> n.tag && kind == "node") {
            n.visible = visible == 1;
            nodes.push_back(n);
        }
    }
    return nodes;
}

}  // namespace playthrough
