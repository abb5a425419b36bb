/*
 * Runs one game launch frame by frame without a window and answers questions about its scene tree.
 * The constructor reads the shared run setup, launches the app and records the first arrival.
 * After that, stepping frames watches for fades to end and stores a new arrival, which waits in a
 * single slot until taken; a later one overwrites it. Node counts and picture targets are computed
 * afresh from the running scene at each call.
 */
#include "GameSession.h"

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace monkey {
namespace {

size_t count(const engine::Node& n) {
    size_t total = 1;
    for (const engine::Node* c : n.children()) total += count(*c);
    return total;
}

// Parents come before their children; a hidden node drops its whole subtree, though count() still
// includes it.
void collect(const engine::Node& n, std::vector<Target>& out) {
    if (!n.isVisible()) return;
    std::string file = n.shownFile();
    if (file != "-") out.push_back({file, n.worldBoundingBox()});
    for (const engine::Node* c : n.children()) collect(*c, out);
}

}  // namespace

// Fill this in before constructing a session, which reads it just once.
RunSetup& runSetup() {
    static RunSetup setup;
    return setup;
}

GameSession::GameSession(const std::string& settingsFile, uint64_t seed)
    : _session(engine::SessionSetup()
                   .withAssets(runSetup().assetRoot)
                   .withSettingsFile(settingsFile)
                   .withRenderer(&_renderer)
                   .withSeed(seed)) {
    // Sinks go in before the launch so that its lines reach them too.
    _stage.context().log.setTraceSink(runSetup().trace);
    _stage.context().log.setSink(runSetup().log);
    _app.onLaunch();
    _arrival = {sceneName(), nodeCount()};
    _arrived = true;
}

GameSession::~GameSession() = default;

void GameSession::frame() {
    // With kDrawEvery at 4, frames 4, 8 and 12 draw; those between have no renderer.
    _stage.setRenderer(++_frameCount % kDrawEvery == 0 ? &_renderer : nullptr);
    _runner.oneFrame();
    // Input reaches a scene from the frame its fade ends: the last frame of the fade shows the
    // scene as it came on by itself.
    if (_stage.isFading()) {
        _fading = {sceneName(), nodeCount()};
    } else if (_wasFading && _fading.scene == sceneName()) {
        // If another scene runs by now, the saved count isn't its own and no arrival is reported.
        _arrival = _fading;
        _arrived = true;
    }
    _wasFading = _stage.isFading();
}

bool GameSession::takeArrival(Arrival& out) {
    if (!_arrived) return false;
    out = _arrival;
    _arrived = false;
    return true;
}

void GameSession::frames(double seconds) {
    // Half a second gives 30 frames, fewer if the stage ends first.
    for (long n = std::lround(seconds * 60); n > 0 && !_stage.hasEnded(); --n) frame();
}

std::string GameSession::sceneName() const {
    auto* s = _stage.runningScene();
    return s ? s->layerName() : "";
}

size_t GameSession::nodeCount() const {
    auto* s = _stage.runningScene();
    return s ? count(*s) : 0;
}

std::vector<Target> GameSession::targets() const {
    std::vector<Target> out;
    if (auto* s = _stage.runningScene()) collect(*s, out);
    return out;
}

bool GameSession::find(const std::string& file, Target& out) const {
    for (auto& t : targets())
        if (t.file == file) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace monkey
