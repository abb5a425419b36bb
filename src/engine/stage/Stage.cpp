#include "engine/stage/Stage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Placeholder.h"
#include "engine/scene/Picture.h"
#include "engine/time/Timer.h"

namespace engine {
namespace {

// A node's draw() with its transform given as parent * local; pictures are drawn inline.
[[gnu::always_inline]] inline void drawOne(DrawList& list, const Node& n, const Affine& parent, const Affine& local,
                                           float opacity) {
    if (n.drawKind() == Node::kDrawPicture) static_cast<const Picture&>(n).drawQuad(list, parent, local, opacity);
    else n.draw(list, parent * local, opacity);
}
}  // namespace

Stage::Stage() {
    // Room for the input of a busy frame from the start, so that queueing a touch, delivering it
    // and remembering where a finger began allocate nothing; beyond this they grow once.
    constexpr size_t kQueuedInput = 64, kFingers = 10;
    // And for the running nodes of two scenes under a fade, so that a frame that makes nodes
    // does not grow the list of those that step.
    constexpr size_t kSteppingNodes = 2048;
    _stepList.reserve(kSteppingNodes);
    _timerSteps.reserve(kSteppingNodes);
    _input.reserve(kQueuedInput);
    _delivering.reserve(kQueuedInput);
    _touchStarts.reserve(kFingers);
    _context.textures = std::make_shared<TextureCache>(_context);
    _context.masks = std::make_shared<AlphaMasks>(_context);
    _context.pictureSizes = std::make_shared<PictureSizes>(_context);
    _context.nodes = std::make_shared<NodeTable>();
    _context.input = std::make_shared<InputDispatcher>(*_context.nodes);
    _context.actions = &_actions;
}

Stage::~Stage() {
    _leaving.reset();
    _running.reset();
    // The rest of the removed nodes go while the cache and the masks they give back to remain.
    _context.nodes->releaseAll();
    _context.input->reset();
    _context.actions = nullptr;  // the action store goes before the context
}

void Stage::startScene(Scene& scene) {
    keepRoomForPlay();
    _context.log.tracef("scene %s", scene.layerName());
    scene.onEnter();
}

// Actions, scheduled calls and nodes come from the small-block pool. What a scene took as it built
// is its own; what it makes as it plays (its actions and timers, a dragged copy, a flying one, a
// cross, a burst of sparks) finds room waiting from its start.
void Stage::keepRoomForPlay() {
    constexpr size_t kTimers = 64, kTimerLists = 16, kPictures = 32, kEmitters = 4;
    ActionTracks::keepRoomForPlay();
    SmallPool::reserve(sizeof(Timer), kTimers);
    SmallPool::reserve(kFirstTimers * sizeof(std::unique_ptr<Timer>), kTimerLists);
    SmallPool::reserve(sizeof(Picture), kPictures);
    SmallPool::reserve(sizeof(ParticleEmitter), kEmitters);
}

void Stage::runFirstScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // What was asked for from this frame on belongs to the new scene (it was built in it).
    textures().beginScene(_time);
    _running = std::move(scene);
    startScene(*_running);
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    if (!_running) {
        runFirstScene(std::move(scene));
        return;
    }
    // A second replacement during a fade finishes the first one at once.
    if (_leaving) {
        _leaving->onExit();
        _context.nodes->bury(std::move(_leaving));
    }
    _leavingAtWork = true;
    cancelTouches();
    _leavingAtWork = false;
    _context.input->reset();
    textures().beginScene(_time);
    _leaving = std::move(_running);
    _running = std::move(scene);
    _fadeLength = std::max(0.0f, fadeSeconds);
    _fadeElapsed = 0;
    _leavingHidden = false;
    startScene(*_running);
    if (_fadeLength == 0) {
        _leaving->onExit();
        _context.nodes->bury(std::move(_leaving));
    }
}

void Stage::end() {
    if (_ended) return;
    _ended = true;
    _context.log.trace("end");
}

void Stage::post(std::function<void()> work) {
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(work));
}

void Stage::touchBegan(int id, Vec2 p) { _input.push_back({false, TouchKind::Began, {id, p, p}, Key::Other}); }
void Stage::touchMoved(int id, Vec2 p) { _input.push_back({false, TouchKind::Moved, {id, p, p}, Key::Other}); }
void Stage::touchEnded(int id, Vec2 p) { _input.push_back({false, TouchKind::Ended, {id, p, p}, Key::Other}); }
void Stage::keyReleased(Key key) { _input.push_back({true, TouchKind::Began, {}, key}); }

void Stage::stopLoop() {
    cancelTouches();
    _loopRunning = false;
}

void Stage::cancelTouches() {
    // Taken out first: a cancel handler may take input again (a button that opens a dialog).
    std::vector<std::pair<int, Vec2>> fingers;
    fingers.swap(_touchStarts);
    for (const auto& [id, start] : fingers) {
        if (!_running) break;
        _context.input->touch(*_running, TouchKind::Cancelled, {id, start, start});
    }
    _touchStarts.swap(fingers);
    _touchStarts.clear();
}

void Stage::deliverInput() {
    if (_input.empty()) return;
    _delivering.clear();
    _delivering.swap(_input);
    // Touches and keys are ignored while a fade runs or the app is in the background.
    if (_leaving || !_running || !_loopRunning) return;
    for (auto& e : _delivering) {
        if (!_running || _leaving) break;
        if (e.isKey) {
            _context.input->keyReleased(*_running, e.key);
            continue;
        }
        Touch t = e.touch;
        auto it = std::find_if(_touchStarts.begin(), _touchStarts.end(), [&](const auto& s) { return s.first == t.id; });
        if (e.kind == TouchKind::Began) {
            if (it == _touchStarts.end()) it = _touchStarts.insert(it, {t.id, t.location});
            else it->second = t.location;
        }
        // A finger whose touch was cancelled, or began while input was ignored, is not heard
        // again until it touches anew.
        if (it == _touchStarts.end()) continue;
        t.start = it->second;
        if (e.kind == TouchKind::Ended || e.kind == TouchKind::Cancelled) _touchStarts.erase(it);
        _context.input->touch(*_running, e.kind, t);
    }
}

void Stage::advanceClock(double dt) {
    _time += dt;
    _context.log.setTraceTime(_time);
}

void Stage::runPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postMutex);
        posted.swap(_posted);
    }
    for (auto& work : posted) work();
}

void Stage::frame(double dt, bool drawIt) {
    if (!_loopRunning || _ended) {
        runPosted();
        _input.clear();
        return;
    }
    ++_frames;
    auto fdt = float(dt);
    // The running nodes of the last frame, unless the tree changed since (a scene that starts
    // or leaves enters or leaves the stage, which changes the version too).
    if (_stepListVersion != _context.nodes->version()) {
        _stepList.clear();
        if (_leaving) _leaving->collectRunning(_stepList);
        _leavingSteps = _stepList.size();
        if (_running) _running->collectRunning(_stepList);
        _stepListVersion = _context.nodes->version();
        _timerSteps.clear();
        for (size_t i = 0; i < _stepList.size(); ++i)
            if (_stepList[i]->hasTimers()) _timerSteps.push_back(i);
    }
    _actions.step(fdt, _stepList, _leavingSteps);
    stepTimers(fdt);
    if (_leaving) {
        _fadeElapsed += fdt;
        if (_fadeElapsed + 1e-4f >= _fadeLength) {
            _leaving->onExit();
            _context.nodes->bury(std::move(_leaving));
        } else if (!_leavingHidden && !showsLeaving()) {
            // From here on only the new scene is drawn: what the old one alone showed goes now,
            // before the new scene's pictures take their memory, not when its tree goes.
            textures().oldSceneHidden();
            _leavingHidden = true;
        }
    }
    // Input and posted work come after the frame's step, so that whatever they start (an
    // action, a timer, a new scene) counts its time from this frame on, not from before it.
    runPosted();
    deliverInput();
    _context.nodes->releaseRemoved();
    if (drawIt) draw();
}

void Stage::stepTimers(float dt) {
    auto step = [&](size_t i) {
        _leavingAtWork = i < _leavingSteps;
        if (_stepList[i]->isRunning()) _stepList[i]->stepTimers(dt);
    };
    // While the tree is as it was when the list was made, only the nodes that had scheduled
    // calls then can have any. Once a call adds a node or gives one its first scheduled call,
    // every later node of the list is asked, as before the list of nodes with calls.
    size_t next = 0;
    for (size_t i : _timerSteps) {
        if (_context.nodes->version() != _stepListVersion) break;
        step(i);
        next = i + 1;
    }
    if (_context.nodes->version() != _stepListVersion)
        for (size_t i = next; i < _stepList.size(); ++i) step(i);
    _leavingAtWork = false;
}

void Stage::visit(const Node& n, const Affine& parent, float opacity) {
    if (!n.isVisible()) return;
    const Affine world = parent * n.toParent();
    const float o = opacity * float(n.opacity()) / 255.0f;
    if (!n.hasChildren()) {
        drawOne(_drawList, n, parent, n.toParent(), o);
        return;
    }
    // Leaves, most of a scene, are drawn here without a visit of their own.
    auto child = [&](const Node& c) __attribute__((always_inline)) {
        if (c.hasChildren()) visit(c, world, o);
        else if (c.isVisible()) drawOne(_drawList, c, world, c.toParent(), o * float(c.opacity()) / 255.0f);
    };
    const auto& kids = n.children();
    const Node* const* k = kids.data();
    const Node* const* end = k + kids.size();
    for (; k != end && (*k)->zOrder() < 0; ++k) child(**k);
    drawOne(_drawList, n, parent, n.toParent(), o);
    for (; k != end; ++k) child(**k);
}

bool Stage::showsLeaving() const {
    return _leaving && _fadeLength > 0 && std::clamp(_fadeElapsed / _fadeLength, 0.0f, 1.0f) < 0.5f;
}

void Stage::draw() {
    if (!_renderer) return;
    _drawList.clear();
    // During a fade the old scene darkens for the first half, the new one brightens in the second.
    float fade = 0;
    const Scene* shown = _running.get();
    if (_leaving && _fadeLength > 0) {
        float t = std::clamp(_fadeElapsed / _fadeLength, 0.0f, 1.0f);
        if (showsLeaving()) {
            shown = _leaving.get();
            fade = t * 2;
        } else {
            fade = (1 - t) * 2;
        }
    }
    if (shown) visit(*shown, _renderer->designToTarget(), 1.0f);
    _renderer->render(_drawList, textures(), fade);
}

}  // namespace engine
