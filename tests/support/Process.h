#pragma once
// Starting the game binary (and the X server tools) from tests: arguments, extra environment,
// the standard streams through pipes, the exit status and the peak resident memory.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace test {

class Process {
public:
    // Starts `args[0]` (looked up on PATH) with `env` entries ("NAME=value") added.
    Process(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        int in[2], out[2], err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        _in = in[1];
        _out = out[0];
        _err = err[0];
        fcntl(_out, F_SETFL, O_NONBLOCK);
        fcntl(_err, F_SETFL, O_NONBLOCK);
    }
    ~Process() {
        if (_pid > 0 && !_exited) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        for (int fd : {_in, _out, _err})
            if (fd >= 0) close(fd);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return _pid > 0; }
    // What is kept of each of standard output and error; the rest is read and dropped, so a
    // runaway writer cannot fill the test's memory.
    void keepAtMost(size_t bytes) { _keep = bytes; }
    // Standard input, for a writer of its own (which calls closeInput() when done).
    int inputFd() const { return _in; }
    void write(const std::string& text) {
        if (_in >= 0) (void)!::write(_in, text.data(), text.size());
    }
    void closeInput() {
        if (_in >= 0) close(_in);
        _in = -1;
    }
    // Reads standard output until it holds `text` or `seconds` pass; true when it appeared.
    bool waitForOutput(const std::string& text, double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (out.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) return false;
            pollOnce(50);
        }
        return true;
    }
    // Waits for the exit (killing it after `seconds`) and returns the exit code; -1 if killed
    // or ended by a signal. `usage`, when given, gets the process's resource use.
    int wait(double seconds = 30, rusage* usage = nullptr) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (true) {
            pollOnce(20);
            pid_t r = wait4(_pid, &status, WNOHANG, usage);
            if (r == _pid) break;
            if (std::chrono::steady_clock::now() > until) {
                kill(_pid, SIGKILL);
                wait4(_pid, &status, 0, usage);
                _exited = true;
                pollOnce(0);
                return -1;
            }
        }
        _exited = true;
        pollOnce(0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void signal(int sig) { kill(_pid, sig); }

    std::string out, err;

private:
    void pollOnce(int ms) {
        pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        poll(fds, 2, ms);
        char buf[65536];
        for (auto [fd, text] : {std::pair{_out, &out}, std::pair{_err, &err}}) {
            ssize_t n;
            while ((n = read(fd, buf, sizeof buf)) > 0)
                if (text->size() < _keep) text->append(buf, std::min(size_t(n), _keep - text->size()));
        }
    }
    pid_t _pid = -1;
    int _in = -1, _out = -1, _err = -1;
    bool _exited = false;
    size_t _keep = SIZE_MAX;
};

// Runs a command to its end; its exit code.
inline int runCommand(const std::vector<std::string>& args, std::string* output = nullptr, double seconds = 20) {
    Process p(args);
    p.closeInput();
    int code = p.wait(seconds);
    if (output) *output = p.out;
    return code;
}

}  // namespace test
