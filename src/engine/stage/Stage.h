#pragma once
// The stage runs one scene at a time: the frame loop (queued main-thread work, input, actions
// and scheduled calls, releasing removed nodes, the fade, drawing), scene replacement with a
// fade through black, background stops, and the request to end.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/action/ActionTracks.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Context.h"
#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/store/Settings.h"

namespace engine {

// What the game asks of the window: the backend reads it.
struct ViewSettings {
    bool exists = false;
    std::string title;
    Size design = kDesignSize;
    bool showAll = true;
    bool showStats = false;
    double frameInterval = 1.0 / 60.0;
};

class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    // Services.
    // What the engine keeps while this stage exists (Context.h).
    Context& context() { return _context; }
    TextureCache& textures() { return *_context.textures; }
    Random& random() { return _random; }
    Settings& settings() { return _settings; }
    AudioPlayer& audio() { return _audio; }
    void setAudioBackend(AudioPlayer* player) { _audio.setInner(player); }
    // A renderer new to this stage forgets the textures of whatever stage it drew for before.
    void setRenderer(Renderer* r) {
        if (r && r != _lastRenderer) r->dropTextures();
        if (r) _lastRenderer = r;
        _renderer = r;
    }
    Renderer* renderer() const { return _renderer; }
    ViewSettings& view() { return _view; }
    ActionTracks& actions() { return _actions; }

    // Scenes.
    void runFirstScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    Scene* runningScene() const { return _running.get(); }
    bool isFading() const { return bool(_leaving); }
    // Whether the fade still shows the leaving scene (its first half).
    bool showsLeaving() const;
    // True while the scene being left runs code of its own (its actions and timers under the
    // fade, the cancels it gets as it goes): such a scene must start no sound.
    bool isLeavingSceneAtWork() const { return _leavingAtWork || _actions.inLeavingScene(); }

    // Lifecycle.
    void end();
    bool hasEnded() const { return _ended; }
    // Going to the background takes input from the scene: every touch in progress is cancelled.
    void stopLoop();
    void startLoop() { _loopRunning = true; }
    bool isLoopRunning() const { return _loopRunning; }
    // Safe from any thread: runs on the main thread at the start of the next frame.
    void post(std::function<void()> work);

    // Input, queued by the backend and delivered at the start of the next frame.
    void touchBegan(int id, Vec2 design);
    void touchMoved(int id, Vec2 design);
    void touchEnded(int id, Vec2 design);
    void keyReleased(Key key);
    // Input is taken from the running scene (a dialog or gate over it, the background, the scene
    // replaced): every touch in progress gets a cancel now, while the scene's listeners still
    // run, and whatever that finger does later is ignored.
    void cancelTouches();

    // One frame of `dt` seconds (skipped while the loop is stopped, except for posted work).
    // A window catching up on several steps at once draws only the last of them.
    void frame(double dt, bool drawIt = true);
    // Builds the frame's draw list and hands it to the renderer.
    void draw();
    double time() const { return _time; }
    void advanceClock(double dt);
    uint64_t frameCount() const { return _frames; }
    const DrawList& drawList() const { return _drawList; }

private:
    struct QueuedInput {
        bool isKey;
        TouchKind kind;
        Touch touch;
        Key key;
    };
    void deliverInput();
    void runPosted();
    void startScene(Scene& scene);
    // The scheduled calls of the running nodes, in the order of _stepList.
    void stepTimers(float dt);
    static void keepRoomForPlay();
    void visit(const Node& n, const Affine& parent, float opacity);

    // First, so that it goes last: the scenes and the graveyard give back to it as they go.
    Context _context;
    Random _random;
    Settings _settings{_context.log};
    TracedAudioPlayer _audio{_context.log, nullptr};
    Renderer* _renderer = nullptr;
    Renderer* _lastRenderer = nullptr;
    ViewSettings _view;
    ActionTracks _actions;  // before the scenes: their nodes' actions go with them

    std::unique_ptr<Scene> _running;
    std::unique_ptr<Scene> _leaving;
    float _fadeLength = 0, _fadeElapsed = 0;
    bool _leavingHidden = false;  // past the fade's middle, and its pictures released

    bool _ended = false;
    bool _loopRunning = true;
    double _time = 0;
    uint64_t _frames = 0;

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<QueuedInput> _input;
    std::vector<QueuedInput> _delivering;            // the frame's events; both keep their room
    std::vector<std::pair<int, Vec2>> _touchStarts;  // where each finger down now began
    std::vector<Node*> _stepList;                    // the running nodes, in the order they step
    uint64_t _stepListVersion = ~uint64_t(0);        // the node table's version when _stepList was made
    size_t _leavingSteps = 0;                        // the first nodes of _stepList are the leaving scene's
    std::vector<size_t> _timerSteps;                 // where in _stepList the nodes with scheduled calls are
    bool _leavingAtWork = false;
    DrawList _drawList;
};

}  // namespace engine
