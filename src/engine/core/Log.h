#pragma once
// A stage's printf-style debug log and the observable-event trace that headless runs write.
// Each stage has its own (Context.h): what one stage writes never reaches another's sinks.
#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine {

using LineSink = std::function<void(const std::string&)>;

class Log {
public:
    // A line at most, the time stamp or "log "/"warning: " included; longer ones are cut.
    static constexpr size_t kLineLimit = 1024;
    Log() {
        _line.reserve(kLineLimit);
        _traceLine.reserve(kLineLimit);
    }

    // Debug line. Every line goes to the trace as `log TEXT`. Without a sink of its own, debug
    // lines reach standard error only while shown (a player's console stays quiet); warnings
    // always do. A sink set here gets every line. Lines are formatted into a buffer of fixed
    // size (longer ones are cut), so a line costs no allocation beyond what a sink does with it.
    void debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A warning: "warning: TEXT", always shown.
    void warn(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A warning only the first time `key` is seen (missing files are reported once).
    void warnOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Forgets what was warned of, so that the next warnOnce() of a key warns again.
    void resetWarnings();
    void setSink(LineSink sink);
    void setDebugShown(bool shown);
    bool debugShown();

    // Trace: one line per observable event, "T KIND DETAILS" with T the virtual time in seconds.
    void setTraceSink(LineSink sink);
    // The sink set now (a watcher passes lines on to it).
    LineSink traceSink();
    bool tracing();
    void setTraceTime(double seconds);
    double traceTime();
    void trace(std::string_view kindAndDetails);
    // trace() of a printf-style line, formatted into a buffer of fixed size; nothing is
    // formatted while no sink listens.
    void tracef(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    struct Line;
    enum class Level { Debug, Warning };
    void write(const Line& text, Level level);
    void traceLocked(std::string_view kindAndDetails);

    LineSink _sink;
    LineSink _traceSink;
    double _traceTime = 0;
    bool _debugShown = false;
    std::set<std::string, std::less<>> _warned;
    // The strings handed to the sinks have room for a whole line from the start and keep it:
    // writing a line allocates nothing.
    std::string _line, _traceLine;
    int _depth = 0, _traceDepth = 0;
    // Lines may come from the host's thread and the preloader's; one line at a time reaches the
    // sinks, whichever thread writes it. Recursive because a log line goes on to the trace, and
    // a sink may write a line itself.
    std::recursive_mutex _mutex;
};

}  // namespace engine
