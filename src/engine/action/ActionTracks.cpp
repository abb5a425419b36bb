#include "engine/action/ActionTracks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Frame times are sums of 1/60 s; an interval due to end on a frame boundary must end there.
constexpr double kEpsilon = 1e-4;
constexpr uint32_t kNone = ActionSlot::kNone;

}  // namespace

template <class T>
void ActionTracks::removeTrack(std::vector<T>& lane, uint32_t i) {
    lane[i].interval->_track = Action::kNoTrack;
    if (i + 1 != lane.size()) {
        lane[i] = lane.back();
        lane[i].interval->_track = i;
    }
    lane.pop_back();
}

template <class F>
decltype(auto) ActionTracks::Lanes::of(Action::Kind kind, F&& f) {
    switch (kind) {
        case Action::Kind::Move: return f(moves);
        case Action::Kind::Scale: return f(scales);
        case Action::Kind::Turn: return f(turns);
        case Action::Kind::Fade: return f(fades);
        case Action::Kind::Jump: return f(jumps);
        case Action::Kind::Animate: return f(animations);
        case Action::Kind::Call: return f(calls);
        default: return f(delays);
    }
}

namespace {
// Room for a busy scene's actions from the start, so that starting and ending actions in a
// frame takes nothing from the heap; beyond this the arrays grow once and keep their room.
// A scene runs some tens of actions at once, the menu near a hundred for a moment.
constexpr std::size_t kRuns = 256;
constexpr std::size_t kQuietTracks = 128;  // of each kind
constexpr std::size_t kNoisyTracks = 32;   // of each kind, for actions with a callback
constexpr std::size_t kEndingRuns = 64;
}  // namespace

ActionTracks::ActionTracks() {
    _runs.reserve(kRuns);
    _freeRuns.reserve(kRuns);
    _toWalk.reserve(kEndingRuns);
    _ended.reserve(kEndingRuns);
    _quiet.each([](auto& lane) { lane.reserve(kQuietTracks); });
    _noisy.each([](auto& lane) { lane.reserve(kNoisyTracks); });
}

void ActionTracks::keepRoomForPlay() {
    // An action is a description and its parts: a few blocks for each that runs.
    SmallPool::reserve(sizeof(Action), 2 * kRuns);
}

ActionTracks::~ActionTracks() {
    // Nodes that outlive the stage keep no link to it.
    for (Run& r : _runs)
        if (r.node && !r.stopped) r.node->actionSlot() = {};
}

void ActionTracks::run(Node& node, ActionPtr action) {
    if (!action) return;
    uint32_t r;
    if (_freeRuns.empty()) {
        r = uint32_t(_runs.size());
        _runs.emplace_back();
    } else {
        r = _freeRuns.back();
        _freeRuns.pop_back();
    }
    const bool quiet = action->_quiet;
    const uint8_t writes = action->_writes;
    _runs[r] = Run{&node, std::move(action), ++_serials, kNone, 0, quiet, false, false};
    // The node's runs are kept in the order they were started.
    ActionSlot& slot = node.actionSlot();
    slot.runner = this;
    uint32_t* link = &slot.first;
    bool overlaps = false;
    for (; *link != kNone; link = &_runs[*link].next) overlaps = overlaps || (_runs[*link].root->_writes & writes);
    *link = r;
    if (overlaps) {
        _runs[r].overlaps = true;
        ++_overlapping;
    }
    start(r, *_runs[r].root);
}

void ActionTracks::stopAll(Node& node) {
    while (node.actionSlot().first != kNone) end(node.actionSlot().first);
}

std::size_t ActionTracks::count(const Node& node) const {
    std::size_t n = 0;
    for (uint32_t r = node.actionSlot().first; r != kNone; r = _runs[r].next) ++n;
    return n;
}

void ActionTracks::forget(Node& node) {
    stopAll(node);
    node.actionSlot() = {};
}

void ActionTracks::start(uint32_t run, Action& a) {
    switch (a._kind) {
        case Action::Kind::Sequence:
            a._current = a._first.get();
            if (a._current) start(run, *a._current);
            return;
        case Action::Kind::Together:
            for (Action* p = a._first.get(); p; p = p->_next.get()) {
                start(run, *p);
                p->_done = false;
            }
            return;
        case Action::Kind::Forever:
            if (a._first) start(run, *a._first);
            return;
        default: record(run, a);
    }
}

// Adds the interval's track, with the start values it reads from the node.
void ActionTracks::record(uint32_t run, Action& a) {
    if (a._track != Action::kNoTrack) dropTracks(run, a);
    const Run& r = _runs[run];
    const bool repeats = r.quiet && r.root->_kind == Action::Kind::Forever && r.root->_first.get() == &a;
    const Track base{r.node, 0, double(a._duration), &a, run, _frames, false, repeats};
    lanes(run).of(a._kind, [&](auto& lane) {
        typename std::decay_t<decltype(lane)>::value_type track{};
        static_cast<Track&>(track) = base;
        track.begin(a);
        a._track = uint32_t(lane.size());
        lane.push_back(track);
    });
}

// Steps an action by dt and gives the time left over once it has ended, or a negative value
// while it runs on. A step that stops the node's actions ends the walk at once.
float ActionTracks::advance(uint32_t run, Action& a, float dt) {
    switch (a._kind) {
        case Action::Kind::Sequence: return advanceSequence(run, a, dt);
        case Action::Kind::Together: return advanceTogether(run, a, dt);
        case Action::Kind::Forever: return advanceForever(run, a, dt);
        default: return lanes(run).of(a._kind, [&](auto& lane) { return advanceTrack(lane, a, dt); });
    }
}

// Each step starts with the time the one before it left over.
float ActionTracks::advanceSequence(uint32_t run, Action& a, float dt) {
    while (a._current) {
        float left = advance(run, *a._current, dt);
        if (stopped(run) || left < 0) return -1;
        a._current = a._current->_next.get();
        if (!a._current) return left;
        start(run, *a._current);
        dt = left;
    }
    return dt;
}

// Ends with its longest part, with the least time left over by the parts ending in that frame.
float ActionTracks::advanceTogether(uint32_t run, Action& a, float dt) {
    bool all = true;
    float left = dt;
    for (Action* p = a._first.get(); p; p = p->_next.get()) {
        if (p->_done) continue;
        float l = advance(run, *p, dt);
        if (stopped(run)) return -1;
        if (l < 0) {
            all = false;
        } else {
            p->_done = true;
            left = std::min(left, l);
        }
    }
    return all ? left : -1;
}

// When a cycle ends, the next starts with the time left over. A cycle of no length runs once a
// frame rather than spinning in place; a frame runs four cycles at most.
float ActionTracks::advanceForever(uint32_t run, Action& a, float dt) {
    if (!a._first) return -1;
    Action& inner = *a._first;
    float left = advance(run, inner, dt);
    if (stopped(run) || left < 0) return -1;
    for (int cycle = 1;; ++cycle) {
        start(run, inner);
        if (inner.duration() <= 0 || left <= 0 || cycle == 4) return -1;
        left = advance(run, inner, left);
        if (stopped(run) || left < 0) return -1;
    }
}

template <class T>
float ActionTracks::advanceTrack(std::vector<T>& lane, Action& a, float dt) {
    T& t = lane[a._track];
    // A track this frame's loop has stepped is only landed here, if the loop found it ended.
    if (!_inOrder && t.born != _frames) return t.ended ? finish(lane, a) : -1;
    t.elapsed += dt;
    if (t.elapsed + kEpsilon < t.length) {
        t.apply(float(t.elapsed / t.length));
        return -1;
    }
    return finish(lane, a);
}

// Lands an ended track on its target and gives the time left over. The track goes first: a
// callback may stop the node's actions, or start new ones.
template <class T>
float ActionTracks::finish(std::vector<T>& lane, Action& a) {
    T t = lane[a._track];
    removeTrack(lane, a._track);
    t.land();
    return float(std::max(0.0, t.elapsed - t.length));
}

// The loop of one kind: every track of a running node advances by dt. One that reaches its end
// is left for its run's walk, unless it is the whole of a forever. With kSkipInOrder, the runs
// this frame walks in order are left alone.
template <bool kSkipInOrder, class T>
void ActionTracks::stepLane(std::vector<T>& lane, float dt) {
    for (T& t : lane) {
        if (!t.node->isRunning()) continue;
        if (kSkipInOrder && _runs[t.run].inOrderAt == _frames) continue;
        t.elapsed += dt;
        if (t.elapsed + kEpsilon < t.length) {
            t.apply(float(t.elapsed / t.length));
        } else if (t.repeats) {
            repeat(t);
        } else {
            t.ended = true;
            if (_runs[t.run].endedAt != _frames) {
                _runs[t.run].endedAt = _frames;
                _toWalk.push_back(t.run);
            }
        }
    }
}

// A forever over this one interval, as its walk would run it: the track lands, starts again
// from where it landed and goes on with the time left over, up to four times a frame.
template <class T>
void ActionTracks::repeat(T& t) {
    for (int cycle = 1;; ++cycle) {
        t.land();
        float left = float(std::max(0.0, t.elapsed - t.length));
        t.elapsed = 0;
        t.begin(*t.interval);
        if (t.length <= 0 || left <= 0 || cycle == 4) return;
        t.elapsed += left;
        if (t.elapsed + kEpsilon < t.length) {
            t.apply(float(t.elapsed / t.length));
            return;
        }
    }
}

// Marks the runs with a callback's track that ends in this frame.
bool ActionTracks::callbackTrackEnds(float dt) {
    bool ends = false;
    _noisy.each([&](auto& lane) {
        for (const auto& t : lane)
            if (t.node->isRunning() && t.elapsed + dt + kEpsilon >= t.length) {
                _runs[t.run].callbackEndsAt = _frames;
                ends = true;
            }
    });
    return ends;
}

bool ActionTracks::callbackEndsOn(const Node& node) const {
    for (uint32_t r = node.actionSlot().first; r != kNone; r = _runs[r].next)
        if (_runs[r].callbackEndsAt == _frames) return true;
    return false;
}

// Of the nodes order[from, to) (one scene's), the first with a callback ending on it (`to` for none).
std::size_t ActionTracks::firstWithCallback(const std::vector<Node*>& order, std::size_t from, std::size_t to) const {
    while (from < to && !(order[from]->actionSlot().runner == this && callbackEndsOn(*order[from]))) ++from;
    return from;
}

// Marks the runs of order[from, to) to be walked in order, so that the loops leave them.
void ActionTracks::markInOrder(const std::vector<Node*>& order, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (order[i]->actionSlot().runner == this)
            for (uint32_t r = order[i]->actionSlot().first; r != kNone; r = _runs[r].next) _runs[r].inOrderAt = _frames;
}

void ActionTracks::walkInOrder(const std::vector<Node*>& order, std::size_t from, std::size_t to, std::size_t leaving, float dt) {
    _inOrder = true;
    for (std::size_t i = from; i < to; ++i) {
        Node& n = *order[i];
        if (!n.isRunning() || n.actionSlot().runner != this) continue;
        _inLeaving = i < leaving;
        walkNode(n, dt);
    }
    _inLeaving = false;
    _inOrder = false;
}

void ActionTracks::dropTracks(uint32_t run, Action& a) {
    if (a.isInterval()) {
        if (a._track != Action::kNoTrack) lanes(run).of(a._kind, [&](auto& lane) { removeTrack(lane, a._track); });
        return;
    }
    for (Action* p = a._first.get(); p; p = p->_next.get()) dropTracks(run, *p);
}

void ActionTracks::step(float dt, const std::vector<Node*>& order, std::size_t leaving) {
    ++_frames;
    _walking = true;
    leaving = std::min(leaving, order.size());
    // Two runs that change one value must step in the order they were started: such a frame
    // keeps the order of old.
    if (_overlapping > 0) walkInOrder(order, 0, order.size(), leaving, dt);
    else if (callbackTrackEnds(dt)) stepAroundCallbacks(dt, order, leaving);
    else stepLoops<false>(dt);
    _walking = false;
    releaseEnded();
}

template <bool kSkipInOrder>
void ActionTracks::stepLoops(float dt) {
    _quiet.each([&](auto& lane) { stepLane<kSkipInOrder>(lane, dt); });
    _noisy.each([&](auto& lane) { stepLane<kSkipInOrder>(lane, dt); });
    // The ended tracks change only their own nodes: their runs go on in any order.
    for (std::size_t i = 0; i < _toWalk.size(); ++i) walkRun(_toWalk[i], dt);
    _toWalk.clear();
}

// A callback may look at any node of its scene: from the first node with one ending on, each
// scene's nodes are walked in order; the nodes before it go by the loops first.
void ActionTracks::stepAroundCallbacks(float dt, const std::vector<Node*>& order, std::size_t leaving) {
    const std::size_t leavingFrom = firstWithCallback(order, 0, leaving);
    const std::size_t runningFrom = firstWithCallback(order, leaving, order.size());
    // Where few nodes come before the walks, the marks would cost more than the loops save.
    if ((leavingFrom + runningFrom - leaving) * 8 < order.size()) {
        walkInOrder(order, 0, order.size(), leaving, dt);
        return;
    }
    markInOrder(order, leavingFrom, leaving);
    markInOrder(order, runningFrom, order.size());
    stepLoops<true>(dt);
    walkInOrder(order, leavingFrom, leaving, leaving, dt);
    walkInOrder(order, runningFrom, order.size(), leaving, dt);
}

// Walks the node's runs in the order they were started. Runs started on it meanwhile wait for
// the next frame.
void ActionTracks::walkNode(Node& node, float dt) {
    const uint64_t last = _serials;
    uint64_t done = 0;
    for (;;) {
        uint32_t r = node.actionSlot().first;
        while (r != kNone && _runs[r].serial <= done) r = _runs[r].next;
        if (r == kNone || _runs[r].serial > last || !node.isRunning()) return;
        done = _runs[r].serial;
        walkRun(r, dt);
    }
}

// The interval a run is in now when it is a single one (its forevers and sequences lead to it),
// else null.
Action* ActionTracks::currentInterval(Action* a) {
    for (;;) {
        if (!a || a->isInterval()) return a;
        if (a->_kind == Action::Kind::Sequence) a = a->_current;
        else if (a->_kind == Action::Kind::Forever) a = a->_first.get();
        else return nullptr;
    }
}

// A walk in order that only advances a run's one interval, which does not end in this frame,
// steps its track as advance() would, without the walk down to it.
bool ActionTracks::stepInPlace(uint32_t run, float dt) {
    Action* a = currentInterval(_runs[run].root.get());
    if (!_inOrder || !a || a->_track == Action::kNoTrack) return false;
    return lanes(run).of(a->_kind, [&](auto& lane) {
        auto& t = lane[a->_track];
        const double elapsed = t.elapsed + dt;
        if (elapsed + kEpsilon >= t.length) return false;
        t.elapsed = elapsed;
        t.apply(float(elapsed / t.length));
        return true;
    });
}

void ActionTracks::walkRun(uint32_t run, float dt) {
    if (stopped(run) || stepInPlace(run, dt)) return;
    float left = advance(run, *_runs[run].root, dt);
    if (!stopped(run) && left >= 0) end(run);
    releaseEnded();
}

// A run that ends, or is stopped, leaves its node and loses its tracks at once; its description
// goes once no walk is inside it.
void ActionTracks::end(uint32_t run) {
    Run& r = _runs[run];
    if (r.stopped) return;
    r.stopped = true;
    if (r.overlaps) --_overlapping;
    uint32_t* link = &r.node->actionSlot().first;
    while (*link != run) link = &_runs[*link].next;
    *link = r.next;
    // A node without actions keeps no link to the store, which may go before it.
    if (r.node->actionSlot().first == kNone) r.node->actionSlot().runner = nullptr;
    dropTracks(run, *r.root);
    _ended.push_back(run);
    if (!_walking) releaseEnded();
}

void ActionTracks::releaseEnded() {
    while (!_ended.empty()) {
        uint32_t r = _ended.back();
        _ended.pop_back();
        // Taken out first: what the description holds may stop or start other actions as it goes.
        ActionPtr dying = std::move(_runs[r].root);
        _runs[r].node = nullptr;
        _freeRuns.push_back(r);
        dying.reset();
    }
}

}  // namespace engine
