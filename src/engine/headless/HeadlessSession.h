#pragma once
// A stage set up for a session without a window, the same way wherever the game is played so:
// the tests, the benchmarks and the tools. It sets the asset root, opens a settings file of its
// own (a fresh one in the temp folder unless one is named, removed again at the end), gives the
// stage its renderer (the null one unless another is named) and sound backend, seeds the
// random source and, when asked, keeps the trace in memory (the stage's trace, like all it
// keeps, is its own and starts at 0).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/stage/Stage.h"

namespace engine {

// What a session sets up; each `with` names one thing, the rest keep their defaults:
//   HeadlessSession session(SessionSetup().withAssets(dir).withSeed(5).keepingTrace());
struct SessionSetup {
    std::string assets;            // the asset root; empty: the stage's default, "assets"
    std::string settingsFile;      // empty: a fresh file in the temp folder, removed at the end
    Renderer* renderer = nullptr;  // null: the null renderer
    AudioPlayer* audio = nullptr;  // null: no sound backend (the trace still shows every sound)
    uint64_t seed = 7;
    bool keepTrace = false;  // collect the trace lines in trace(); else the stage has no sink

    SessionSetup& withAssets(std::string folder) {
        assets = std::move(folder);
        return *this;
    }
    SessionSetup& withSettingsFile(std::string file) {
        settingsFile = std::move(file);
        return *this;
    }
    SessionSetup& withRenderer(Renderer* r) {
        renderer = r;
        return *this;
    }
    SessionSetup& withAudio(AudioPlayer* a) {
        audio = a;
        return *this;
    }
    SessionSetup& withSeed(uint64_t s) {
        seed = s;
        return *this;
    }
    SessionSetup& keepingTrace() {
        keepTrace = true;
        return *this;
    }
};

class HeadlessSession {
public:
    explicit HeadlessSession(const SessionSetup& setup);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    Stage& stage() { return _stage; }
    // With keepTrace: every trace line since the session began, times included.
    std::vector<std::string>& trace() { return _trace; }
    const std::string& settingsFile() const { return _settingsFile; }

private:
    NullRenderer _nullRenderer;
    Stage _stage;
    std::string _settingsFile;
    bool _freshSettings = false;
    bool _keepTrace = false;
    std::vector<std::string> _trace;
};

}  // namespace engine
