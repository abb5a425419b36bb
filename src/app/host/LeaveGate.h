#pragma once
// What the desktop host puts in front of a request that would take the player out of the game
// (a web page, a store). The game's grown-ups' gate is a screen and lives with the scenes; the
// host only asks for it through this.
#include <functional>

class LeaveGate {
public:
    virtual ~LeaveGate() = default;
    // Whether the gate shows now.
    virtual bool showing() const = 0;
    // Shows the gate; `passed` runs once a grown-up has passed it. False, and nothing shown,
    // when there is no scene to show it over.
    virtual bool open(std::function<void()> passed) = 0;
};
