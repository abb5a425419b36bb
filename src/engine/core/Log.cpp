#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
LineSink g_logSink;
LineSink g_traceSink;
std::atomic<double> g_traceTime{0};
std::atomic<bool> g_debugShown{false};
std::set<std::string> g_warned;
std::mutex g_mutex;  // log lines may come from the host's thread
// One line at a time reaches the sinks, whichever thread writes it; recursive because a log
// line goes on to the trace.
std::recursive_mutex g_outputMutex;

std::string vformat(const char* format, va_list args) {
    char buf[1024];
    vsnprintf(buf, sizeof buf, format, args);
    return buf;
}

enum class Level { Debug, Warning };

void writeLine(const std::string& line, Level level) {
    std::lock_guard lock(g_outputMutex);
    if (g_logSink) g_logSink(line);
    else if (level == Level::Warning || g_debugShown) std::fprintf(stderr, "[tovalune] %s\n", line.c_str());
    Trace::emit("log " + line);
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    writeLine(line, Level::Debug);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    writeLine("warning: " + line, Level::Warning);
}

void setDebugShown(bool shown) { g_debugShown = shown; }
bool debugShown() { return g_debugShown; }

void setLogSink(LineSink sink) {
    std::lock_guard lock(g_outputMutex);
    g_logSink = std::move(sink);
}

void warnOnce(const std::string& key, const char* format, ...) {
    {
        std::lock_guard lock(g_mutex);
        if (!g_warned.insert(key).second) return;
    }
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    writeLine("warning: " + line, Level::Warning);
}

void resetWarnings() {
    std::lock_guard lock(g_mutex);
    g_warned.clear();
}

void Trace::setSink(LineSink sink) {
    std::lock_guard lock(g_outputMutex);
    g_traceSink = std::move(sink);
}
LineSink Trace::sink() {
    std::lock_guard lock(g_outputMutex);
    return g_traceSink;
}
bool Trace::active() {
    std::lock_guard lock(g_outputMutex);
    return bool(g_traceSink);
}
void Trace::setTime(double seconds) { g_traceTime = seconds; }
double Trace::time() { return g_traceTime; }
void Trace::emit(const std::string& kindAndDetails) {
    std::lock_guard lock(g_outputMutex);
    if (!g_traceSink) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", g_traceTime.load());
    g_traceSink(stamp + kindAndDetails);
}

}  // namespace engine
