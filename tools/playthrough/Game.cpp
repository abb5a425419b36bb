#include "Game.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/headless/Script.h"

namespace playthrough {

Game::Game(const std::string& settingsFile, uint64_t seed) {
    engine::Trace::setSink([this](const std::string& l) { _trace.push_back(l); });
    engine::Trace::setTime(0);
    _stage.settings().open(settingsFile);
    _stage.setRenderer(&_renderer);
    _stage.random().seed(seed);
    _app.onLaunch();
}

Game::~Game() { engine::Trace::setSink({}); }

std::vector<std::string> Game::send(const std::string& lines) {
    size_t from = _trace.size();
    std::istringstream in(lines);
    std::string line, error;
    engine::ScriptCommand c;
    while (std::getline(in, line) && !_stage.hasEnded()) {
        if (!engine::parseScriptLine(line, c, error)) {
            std::fprintf(stderr, "playthrough: bad script line \"%s\": %s\n", line.c_str(), error.c_str());
            continue;
        }
        _runner.execute(c);
    }
    std::vector<std::string> out;
    for (size_t i = from; i < _trace.size(); ++i) out.push_back(_trace[i].substr(_trace[i].find(' ') + 1));
    return out;
}

std::vector<std::string> Game::treeLines() {
    size_t from = _trace.size();
    auto lines = send("tree");
    // Node lines are read here and not kept: waits look for events, not for pictures.
    _trace.resize(from);
    _checked = std::min(_checked, from);
    return lines;
}

std::vector<NodeLine> Game::tree() {
    std::vector<NodeLine> nodes;
    for (const std::string& l : treeLines()) {
        std::istringstream in(l);
        std::string kind;
        NodeLine n;
        int visible = 0;
        if (in >> kind >> n.depth >> n.type >> n.file >> n.x >> n.y >> n.w >> n.h >> visible >> n.z >> n.tag &&
            kind == "node") {
            n.visible = visible == 1;
            nodes.push_back(n);
        }
    }
    return nodes;
}

std::vector<NodeLine> Game::showing(const std::string& file) {
    std::vector<NodeLine> out;
    for (auto& n : tree())
        if (n.visible && n.file == file) out.push_back(n);
    return out;
}

bool Game::waitFor(const std::string& text, double limit) {
    for (double waited = 0;; waited += 0.1) {
        for (; _checked < _trace.size(); ++_checked)
            if (_trace[_checked].find(text) != std::string::npos) {
                ++_checked;
                return true;
            }
        if (waited >= limit || _stage.hasEnded()) return false;
        send("wait 0.1");
    }
}

double Game::lastTime(const std::string& text) const {
    for (size_t i = _trace.size(); i-- > 0;)
        if (_trace[i].find(text) != std::string::npos) return std::stod(_trace[i]);
    return -1;
}

void Game::tap(const NodeLine& n) {
    char line[64];
    std::snprintf(line, sizeof line, "tap %.1f %.1f", n.cx(), n.cy());
    send(line);
}

}  // namespace playthrough
