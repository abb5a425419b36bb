#include "Monkey.h"
#include "ShopInvariants.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/headless/TreeDump.h"
#include "engine/store/Settings.h"

namespace monkey {
namespace {

constexpr float kWidth = 800, kHeight = 480;
constexpr double kRescueLimit = 10.0;
// The child mostly wants to play on: "Yes" to the exit question is rare, or the monkey would
// seldom get past the street.
constexpr const char* kYes = "dialogexit/bt_YES.png";
// The big buttons that lead on, which a child soon learns to find.
constexpr const char* kWaysOn[] = {"polycidialog/bt_OK.png", "home/play.png", "selectmap/btngoplay.png", "utity/next1.png",
                                   "dialogexit/bt_NO.png"};

const char* const kOutfitKeys[] = {keys::kState, keys::kShirt, keys::kDress, keys::kTrousers, keys::kShoes, keys::kBag};

}  // namespace

Monkey::Monkey(uint64_t seed, std::string settingsFile) : _seed(seed), _settingsFile(std::move(settingsFile)), _random(seed) {
    _game = std::make_unique<GameSession>(_settingsFile, _seed);
    _report.launches = 1;
}

Monkey::~Monkey() = default;

engine::Vec2 Monkey::anywhere() {
    engine::Vec2 p;
    Target yes;
    bool avoid = _game->find(kYes, yes) && !chance(10);
    for (int tries = 0; tries < 4; ++tries) {
        p = {float(below(int(kWidth) * 4)) / 4, float(below(int(kHeight) * 4)) / 4};
        if (!avoid || !yes.box.contains(p)) break;
    }
    return p;
}

engine::Vec2 Monkey::somewhere() {
    auto targets = _game->targets();
    // Backgrounds cover the screen; a child aims at the things on it.
    std::erase_if(targets, [](const Target& t) { return t.box.width >= 600 && t.box.height >= 400; });
    if (!chance(3)) std::erase_if(targets, [](const Target& t) { return t.file == kYes; });
    if (targets.empty() || chance(25)) return anywhere();
    const Target& t = targets[size_t(below(int(targets.size())))];
    float fx = float(below(1000)) / 1000, fy = float(below(1000)) / 1000;
    return {std::clamp(t.box.x + t.box.width * fx, 0.0f, kWidth), std::clamp(t.box.y + t.box.height * fy, 0.0f, kHeight)};
}

void Monkey::pause() {
    if (_childPace) _game->frames(double(1 + below(45)) / 60);
    else _game->frame();
}

void Monkey::tap(engine::Vec2 at) {
    int id = _nextTouch++;
    _game->stage().touchBegan(id, at);
    // A machine may press and lift within one frame.
    int hold = _childPace ? 1 + below(12) : below(2);
    for (int i = 0; i < hold; ++i) _game->frame();
    _game->stage().touchEnded(id, at);
    _game->frame();
}

void Monkey::drag(engine::Vec2 from, engine::Vec2 to) {
    int id = _nextTouch++;
    auto& stage = _game->stage();
    stage.touchBegan(id, from);
    _game->frame();
    int steps = _childPace ? 5 + below(60) : 1 + below(3);
    for (int i = 1; i <= steps; ++i) {
        stage.touchMoved(id, from + (to - from) * (float(i) / float(steps)));
        _game->frame();
    }
    stage.touchEnded(id, to);
    _game->frame();
}

// Two to four fingers at once: they come down, wander, and lift in any order.
void Monkey::fingers() {
    auto& stage = _game->stage();
    int n = 2 + below(3);
    std::vector<std::pair<int, engine::Vec2>> down;
    for (int i = 0; i < n; ++i) {
        down.push_back({_nextTouch++, somewhere()});
        stage.touchBegan(down.back().first, down.back().second);
        if (chance(50)) _game->frame();
    }
    _game->frame();
    int moves = _childPace ? 3 + below(30) : 1 + below(3);
    for (int m = 0; m < moves; ++m) {
        for (auto& [id, at] : down) {
            at = {std::clamp(at.x + float(below(41) - 20), 0.0f, kWidth),
                  std::clamp(at.y + float(below(41) - 20), 0.0f, kHeight)};
            stage.touchMoved(id, at);
        }
        _game->frame();
    }
    std::shuffle(down.begin(), down.end(), _random);
    for (auto& [id, at] : down) {
        stage.touchEnded(id, at);
        if (chance(50)) _game->frame();
    }
    _game->frame();
}

// Machine pace: several presses and back keys land in the same frame.
void Monkey::burst() {
    auto& stage = _game->stage();
    int n = 2 + below(6);
    for (int i = 0; i < n; ++i) {
        if (chance(20)) {
            stage.keyReleased(engine::Key::Back);
            continue;
        }
        int id = _nextTouch++;
        auto at = somewhere();
        stage.touchBegan(id, at);
        stage.touchEnded(id, at);
    }
    _game->frame();
}

void Monkey::event() {
    auto& stage = _game->stage();
    if (chance(1)) _childPace = !_childPace;
    int roll = below(100);
    Target on;
    if (roll < 8 && _game->find(kWaysOn[below(std::size(kWaysOn))], on)) {
        tap({on.box.x + on.box.width / 2, on.box.y + on.box.height / 2});
    } else if (roll < 30) {
        tap(somewhere());
    } else if (roll < 40) {
        tap(anywhere());
    } else if (roll < 55) {
        auto from = somewhere();
        drag(from, chance(50) ? somewhere() : anywhere());
    } else if (roll < 62) {
        fingers();
    } else if (roll < 66) {
        // A finger put down and left there while the rest goes on.
        if (_held.size() < 3) {
            int id = _nextTouch++;
            auto at = somewhere();
            _held[id] = at;
            stage.touchBegan(id, at);
        } else {
            auto it = _held.begin();
            std::advance(it, below(int(_held.size())));
            stage.touchMoved(it->first, it->second + engine::Vec2{5, 5});
            stage.touchEnded(it->first, it->second + engine::Vec2{5, 5});
            _held.erase(it);
        }
        _game->frame();
    } else if (roll < 67 && !_held.empty()) {
        for (auto& [id, at] : _held) stage.touchEnded(id, at);
        _held.clear();
        _game->frame();
    } else if (roll < 76) {
        stage.keyReleased(engine::Key::Back);
        _game->frame();
    } else if (roll < 80) {
        if (_inBackground) _game->app().onForeground();
        else _game->app().onBackground();
        _inBackground = !_inBackground;
        _game->frame();
    } else if (roll < 85 && _inBackground) {
        _game->app().onForeground();
        _inBackground = false;
        _game->frame();
    } else if (roll < 90) {
        burst();
    } else {
        if (_childPace) _game->frames(double(below(240)) / 60);
        _game->frame();
    }
    pause();
}

bool Monkey::check(std::string& why) {
    auto& stage = _game->stage();
    if (stage.hasEnded()) return true;
    if (!stage.runningScene()) {
        why = "no scene runs";
        return false;
    }
    std::string scene = _game->sceneName();
    GameSession::Arrival arrival;
    if (_game->takeArrival(arrival)) {
        ++_report.visits[arrival.scene];
        // A scene comes on the same way each time, give or take what the stored outfit and
        // page put in it: more than that over its first visit means something stayed behind
        // from an earlier one.
        auto [first, isFirst] = _entryNodes.try_emplace(arrival.scene, arrival.nodes);
        if (!isFirst && arrival.nodes > first->second + kEntrySlack) {
            why = arrival.scene + " came on with " + std::to_string(arrival.nodes) + " nodes, " + std::to_string(first->second) +
                  " at its first visit";
            return false;
        }
    }
    size_t nodes = _game->nodeCount();
    if (nodes > kNodeCap) {
        why = scene + " holds " + std::to_string(nodes) + " nodes (more than " + std::to_string(kNodeCap) + ")";
        return false;
    }
    return shopHolds(*stage.runningScene(), why);
}

bool Monkey::checkRescue(std::string& why) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = ::fork();
    if (child < 0) return true;  // no fork, no rescue check this time
    if (child == 0) {
        runSetup().trace = {};
        _game->stage().context().log.setTraceSink({});
        // The settings path is relative to the working folder: the copy of the game writes
        // into a folder of its own and leaves the real file alone.
        namespace fs = std::filesystem;
        auto own = fs::path(fs::current_path()).parent_path() / ("tovalune-rescue-" + std::to_string(::getpid()));
        std::error_code ec;
        fs::create_directories(own, ec);
        fs::copy_file(_settingsFile, own / _settingsFile, fs::copy_options::overwrite_existing, ec);
        bool ok = ::chdir(own.c_str()) == 0;
        std::string reason = "no folder for the rescue";
        ok = ok && rescue(*_game, _held, kRescueLimit, reason);
        if (!ok) std::fprintf(stderr, "%s\n", reason.c_str());
        std::fflush(stderr);
        fs::remove_all(own, ec);
        ::_exit(ok ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ++_report.rescues;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    why = WIFSIGNALED(status) ? "the game crashed during the rescue (signal " + std::to_string(WTERMSIG(status)) + ")"
                              : "the rescue failed";
    return false;
}

// A child's "Yes" closes the app; the child opens it again. What the game stored must be there.
void Monkey::relaunch() {
    std::map<std::string, int> stored;
    for (const char* k : kOutfitKeys) stored[k] = _game->stage().settings().getInt(k, -100);
    _game.reset();
    engine::Log log;  // no stage is left to tell: its warnings go to standard error
    engine::Settings onDisk(log, _settingsFile);
    for (const char* k : kOutfitKeys)
        if (onDisk.getInt(k, -100) != stored[k]) {
            _report.failed = true;
            _report.failure = std::string("the stored outfit lost \"") + k + "\": " + std::to_string(stored[k]) +
                              " in the game, " + std::to_string(onDisk.getInt(k, -100)) + " on disk";
        }
    _held.clear();
    _inBackground = false;
    _game = std::make_unique<GameSession>(_settingsFile, next());
    ++_report.launches;
}

Report Monkey::run(long events, long rescueEvery) {
    for (long i = 1; i <= events && !_report.failed; ++i) {
        auto framesBefore = _game->stage().frameCount();
        bool foreground = !_inBackground;
        event();
        ++_report.events;
        std::string why;
        if (foreground && !_inBackground && !_game->stage().hasEnded() && _game->stage().frameCount() == framesBefore)
            why = "the frame loop stands still";
        else if (!check(why)) {
        } else if (rescueEvery > 0 && i % rescueEvery == 0 && !_game->stage().hasEnded() && !checkRescue(why)) {
        }
        if (!why.empty()) {
            _report.failed = true;
            _report.failure = why;
        }
        if (!_report.failed && _game->stage().hasEnded()) relaunch();
        if (_report.failed) {
            _report.failedAt = i;
            if (auto* scene = _game->stage().runningScene())
                engine::dumpTree(*scene, [this](const std::string& l) { _report.tree += l + "\n"; });
        }
    }
    return _report;
}

}  // namespace monkey
