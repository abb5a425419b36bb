#pragma once
// One run of the game binary from a test, measured: its exit status, what it wrote, its peak
// resident memory and its wall time. Standard input can be fed from another thread (a line
// of any length, or nothing), and a run that does not end is killed after a time limit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace test {

struct RunResult {
    int status = -1;       // the exit status; -1 when killed or ended by a signal
    std::string out, err;  // standard output and error
    long peakKb = 0;       // peak resident memory, in kilobytes
    double seconds = 0;    // wall time
};

// Feeds standard input: writes what it likes to `fd` (which the run closes after it).
using StdinFeeder = std::function<void(int fd)>;

inline RunResult runGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                         const StdinFeeder& feed = {}, double limitSeconds = 120) {
    RunResult r;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // A writer that finds the game gone gets EPIPE, not a signal that would end the test.
    signal(SIGPIPE, SIG_IGN);
    std::thread feeder([fd = in[1], feed] {
        if (feed) feed(fd);
        close(fd);
    });
    const auto until = start + std::chrono::duration<double>(limitSeconds);
    int status = 0;
    rusage usage{};
    bool killed = false;
    for (bool open[2] = {true, true}; open[0] || open[1];) {
        pollfd fds[2] = {{open[0] ? out[0] : -1, POLLIN, 0}, {open[1] ? err[0] : -1, POLLIN, 0}};
        poll(fds, 2, 50);
        char buf[65536];
        for (int k = 0; k < 2; ++k) {
            if (!open[k] || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(k == 0 ? out[0] : err[0], buf, sizeof buf);
            if (n > 0 && (k == 0 ? r.out : r.err).size() < (1u << 20)) (k == 0 ? r.out : r.err).append(buf, size_t(n));
            if (n <= 0) open[k] = false;
        }
        if (!killed && std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    feeder.join();
    close(out[0]);
    close(err[0]);
    r.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakKb = usage.ru_maxrss;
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
