#pragma once
// The game in a real window on a virtual X server of its own (no window manager): starting
// Xvfb and the game, xdotool and xprop against the game's window, waiting for trace lines.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "support/Process.h"
#include "sdl_support.h"

namespace test {

inline bool onPath(const char* tool) { return runCommand({"sh", "-c", std::string("command -v ") + tool}) == 0; }

inline std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool waitFor(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// An X server of 1280 x 800 on a display it picks itself, so that two runs never share one. It
// does not reset when its last client goes (-noreset): while resetting it refuses connections,
// and a test that starts the game again would meet that.
struct VirtualDisplay {
    std::unique_ptr<Process> xvfb;
    std::string display;

    bool start() {
        xvfb = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
        if (!xvfb->waitForOutput("\n", 20)) return false;
        // Through a stream: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + the number's string.
        std::ostringstream name;
        name << ':' << std::stoi(xvfb->out);
        display = name.str();
        // Taking connections, as a client sees it.
        return waitFor([&] { return tool({"xprop", "-root", "-len", "0", "_NET_SUPPORTING_WM_CHECK"}) == 0; }, 20);
    }
    ~VirtualDisplay() {
        if (!xvfb) return;
        xvfb->signal(SIGTERM);
        xvfb->wait(5);
    }
    // The environment the game needs to open its window here.
    std::vector<std::string> gameEnvironment() const {
        return {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "TOVALUNE_LOG_INPUT=1"};
    }
    // Runs an X tool (xdotool, xprop ...) against this display; its exit code, its output in `out`.
    int tool(std::vector<std::string> args, std::string* out = nullptr) const {
        Process p(args, {"DISPLAY=" + display});
        p.closeInput();
        int code = p.wait(10);
        if (out) *out = p.out;
        return code;
    }
    // The id of the first window titled exactly `title`, waiting up to `seconds` for it.
    std::string findWindow(const std::string& title, double seconds) const {
        std::string window;
        waitFor(
            [&] {
                return tool({"xdotool", "search", "--name", "^" + title + "$"}, &window) == 0 && !window.empty();
            },
            seconds);
        return window.substr(0, window.find('\n'));
    }
};

}  // namespace test
