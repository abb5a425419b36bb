#pragma once
// The stage's running actions, kept as data. Starting an action records a track for each
// interval that runs now (move, scale, turn, fade, jump, animate, call, delay) in the array of
// its kind, and a frame steps each array in one loop. Sequence, together and forever are only
// walked when one of their tracks ends: the walk lands it, and starts what follows with the
// time left over.
//
// A frame keeps the order the nodes' actions have always stepped in (the stage's running nodes
// in drawing order, each node's actions in the order they were started) wherever it can be
// seen: actions that run a callback keep their tracks apart, and a frame in which one of those
// tracks ends walks in that order every action from the first node that has such a track on,
// to the end of that node's scene; the nodes before it have no callback to see them and go by
// the loops. (The scene being left and the one that replaces it share nothing, so each is
// looked at on its own.) Every frame walks all in order while two actions on one node change
// the same value (the one started later wins, as it always did).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Tracks.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

class ActionTracks final : public ActionRunner {
public:
    ActionTracks();
    ~ActionTracks();
    ActionTracks(const ActionTracks&) = delete;
    ActionTracks& operator=(const ActionTracks&) = delete;

    void run(Node& node, ActionPtr action) override;
    void stopAll(Node& node) override;
    std::size_t count(const Node& node) const override;
    void forget(Node& node) override;

    // One frame of dt seconds. `order` holds the running nodes in the order their actions step;
    // the first `leaving` of them are the scene's being left.
    void step(float dt, const std::vector<Node*>& order, std::size_t leaving);
    // Makes sure the small-block pool holds room for the descriptions of a scene's actions, so
    // that actions started as it plays take no heap block (the stage calls it when a scene
    // that has built starts).
    static void keepRoomForPlay();
    // True while an action of the scene being left runs its callback (it must start no sound).
    bool inLeavingScene() const { return _inLeaving; }

private:
    // One array per kind of track.
    struct Lanes {
        std::vector<MoveTrack> moves;
        std::vector<ScaleTrack> scales;
        std::vector<TurnTrack> turns;
        std::vector<FadeTrack> fades;
        std::vector<JumpTrack> jumps;
        std::vector<AnimateTrack> animations;
        std::vector<CallTrack> calls;
        std::vector<DelayTrack> delays;
        template <class F>
        void each(F&& f) {
            f(moves), f(scales), f(turns), f(fades), f(jumps), f(animations), f(calls), f(delays);
        }
        template <class F>
        decltype(auto) of(Action::Kind kind, F&& f);
    };
    // An action started on a node, until it ends or is stopped.
    struct Run {
        Node* node = nullptr;
        ActionPtr root;
        uint64_t serial = 0;                // the order of starting
        uint32_t next = ActionSlot::kNone;  // the node's next run, started later
        uint32_t endedAt = 0;               // the frame that queued it to be walked
        bool quiet = true;
        bool overlaps = false;  // changes a value that an earlier run on its node changes too
        bool stopped = false;
        uint32_t callbackEndsAt = 0;  // the frame in which a track of its callbacks' ends
        uint32_t inOrderAt = 0;       // the frame that walks it in order, not in the loops
    };

    Lanes& lanes(uint32_t run) { return _runs[run].quiet ? _quiet : _noisy; }
    bool stopped(uint32_t run) const { return _runs[run].stopped; }

    void start(uint32_t run, Action& a);
    void record(uint32_t run, Action& a);
    float advance(uint32_t run, Action& a, float dt);
    float advanceSequence(uint32_t run, Action& a, float dt);
    float advanceTogether(uint32_t run, Action& a, float dt);
    float advanceForever(uint32_t run, Action& a, float dt);
    template <class T>
    float advanceTrack(std::vector<T>& lane, Action& a, float dt);
    template <class T>
    float finish(std::vector<T>& lane, Action& a);
    template <bool kSkipInOrder, class T>
    void stepLane(std::vector<T>& lane, float dt);
    template <class T>
    static void repeat(T& t);
    template <class T>
    static void removeTrack(std::vector<T>& lane, uint32_t i);
    void dropTracks(uint32_t run, Action& a);
    template <bool kSkipInOrder>
    void stepLoops(float dt);
    void stepAroundCallbacks(float dt, const std::vector<Node*>& order, std::size_t leaving);
    bool callbackTrackEnds(float dt);
    bool callbackEndsOn(const Node& node) const;
    std::size_t firstWithCallback(const std::vector<Node*>& order, std::size_t from, std::size_t to) const;
    void markInOrder(const std::vector<Node*>& order, std::size_t from, std::size_t to);
    void walkInOrder(const std::vector<Node*>& order, std::size_t from, std::size_t to, std::size_t leaving, float dt);

    void walkNode(Node& node, float dt);
    void walkRun(uint32_t run, float dt);
    bool stepInPlace(uint32_t run, float dt);
    static Action* currentInterval(Action* a);
    void end(uint32_t run);
    void releaseEnded();

    std::vector<Run> _runs;
    std::vector<uint32_t> _freeRuns;
    std::vector<uint32_t> _toWalk;  // runs with a track that this frame's loops ended
    std::vector<uint32_t> _ended;   // runs whose descriptions go once no walk is in them
    Lanes _quiet;                   // the tracks of actions that run no callback
    Lanes _noisy;                   // and of those that do
    uint32_t _overlapping = 0;      // runs that overlap an earlier one
    uint64_t _serials = 0;
    uint32_t _frames = 0;
    bool _walking = false;  // inside step()
    bool _inOrder = false;  // this frame walks every action in order
    bool _inLeaving = false;
};

}  // namespace engine
