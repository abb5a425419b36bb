#pragma once
// One run of the game binary from a test, measured: its exit status, what it wrote, its peak
// resident memory and its wall time. Standard input can be fed from another thread (a line
// of any length, or nothing), and a run that does not end is killed after a time limit.
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/Process.h"

namespace test {

struct RunResult {
    int status = -1;       // the exit status; -1 when killed or ended by a signal
    std::string out, err;  // standard output and error (the first megabyte of each)
    long peakKb = 0;       // peak resident memory, in kilobytes
    double seconds = 0;    // wall time
};

// Feeds standard input: writes what it likes to `fd` (which the run closes after it).
using StdinFeeder = std::function<void(int fd)>;

inline RunResult runGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const StdinFeeder& feed = {},
                         double limitSeconds = 120) {
    RunResult r;
    // A writer that finds the game gone gets EPIPE, not a signal that would end the test.
    signal(SIGPIPE, SIG_IGN);
    const auto start = std::chrono::steady_clock::now();
    Process game(args, env);
    if (!game.started()) return r;
    game.keepAtMost(1u << 20);
    std::thread feeder([&game, &feed] {
        if (feed) feed(game.inputFd());
        game.closeInput();
    });
    rusage usage{};
    r.status = game.wait(limitSeconds, &usage);
    feeder.join();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKb = usage.ru_maxrss;
    r.out = std::move(game.out);
    r.err = std::move(game.err);
    return r;
}

// The lines of `text` that contain `part`.
inline std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find(part) != std::string::npos) found.push_back(line);
        start = end + 1;
    }
    return found;
}

}  // namespace test
