#pragma once
// A seeded stream of what a small child (or a machine) does to the game: taps, drags, several
// fingers at once, a finger left on the screen, the back key, leaving the app and coming back,
// at a child's pace and at machine pace. After every event it checks that the frame loop runs,
// that the running scene's node count stays bounded and that no node lives outside the tree,
// and in a shop that no shelf item stays hidden once nothing holds, flies or bursts and that
// the bubble's wish is on the shelf;
// every few events, in a forked copy of the game, that a rescue reaches the home menu. The
// same seed gives the same events and the same game, so a failure replays exactly.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "GameSession.h"
#include "Rescue.h"

namespace monkey {

struct Report {
    long events = 0;
    long launches = 0;
    long rescues = 0;
    std::map<std::string, long> visits;  // scene class name: how many times it came on
    bool failed = false;
    long failedAt = 0;  // the event after which the check failed (1 = the first)
    std::string failure;
    std::string tree;  // the running scene's node lines when the check failed
};

class Monkey {
public:
    Monkey(uint64_t seed, std::string settingsFile);
    ~Monkey();
    // Sends `events` events, checking after each; a rescue every `rescueEvery` events (0: none).
    Report run(long events, long rescueEvery);
    static constexpr size_t kNodeCap = 3000;
    static constexpr size_t kEntrySlack = 0;

private:
    void event();
    void tap(engine::Vec2 at);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void fingers();
    void burst();
    void pause();
    bool check(std::string& why);
    bool checkRescue(std::string& why);
    void relaunch();

    uint32_t next() { return uint32_t(_random()); }
    int below(int n) { return int(next() % uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    engine::Vec2 anywhere();
    engine::Vec2 somewhere();  // on something the scene shows, else anywhere

    uint64_t _seed;
    std::string _settingsFile;
    std::mt19937_64 _random;
    std::unique_ptr<GameSession> _game;
    Report _report;
    HeldTouches _held;
    int _nextTouch = 1000;
    bool _childPace = true;
    bool _inBackground = false;
    std::map<std::string, size_t> _entryNodes;  // scene: node count when it first came on
};

}  // namespace monkey
