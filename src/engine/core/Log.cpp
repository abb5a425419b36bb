/*
 * Lines are built in fixed stack buffers and handed to the sinks under one mutex. debug(), warn()
 * and warnOnce() format before locking, then write() sends the line to the log sink or standard
 * error and on to the trace. The mutex stays held while a sink runs, so other threads wait, while
 * the sink's own thread may log again.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

// Hands `line` to a sink as the std::string it takes. The string of the outermost call keeps
// its room from one line to the next; a sink that writes a line itself gets a string of its own.
void deliver(const LineSink& sink, std::string& reused, int& depth, std::string_view line) {
    // An outer sink is still reading `reused` by reference, so a nested line must not overwrite
    // it.
    if (depth > 0) {
        sink(std::string(line));
        return;
    }
    ++depth;
    reused.assign(line);
    sink(reused);
    --depth;
}

}  // namespace

// A line of fixed room; append() cuts what does not fit.
struct Log::Line {
    char text[kLineLimit];
    size_t size = 0;
    void append(std::string_view s) {
        // One byte stays free for the terminator: at size 1000, 1024 - 1 - 1000 = 23 more
        // characters fit.
        const size_t n = std::min(s.size(), sizeof text - 1 - size);
        s.copy(text + size, n);
        size += n;
        text[size] = 0;
    }
    void appendf(const char* format, va_list args) {
        const int n = std::vsnprintf(text + size, sizeof text - size, format, args);
        // vsnprintf returns the length it wanted, not what it wrote: after a 9-character prefix, a
        // 2000-character text gives min(2009, 1023) = 1023. On an error the size stays as it was.
        if (n > 0) size = std::min(size + size_t(n), sizeof text - 1);
    }
    std::string_view view() const { return {text, size}; }
};

// The caller must hold _mutex, as the sink, the time and the reused string are used here without
// locking.
void Log::traceLocked(std::string_view kindAndDetails) {
    if (!_traceSink) return;
    Line line;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", _traceTime);
    line.append(stamp);
    line.append(kindAndDetails);
    deliver(_traceSink, _traceLine, _traceDepth, line.view());
}

void Log::write(const Line& text, Level level) {
    // One lock covers both outputs, so no other thread's line comes between the log line and its
    // trace copy.
    std::lock_guard lock(_mutex);
    if (_sink) deliver(_sink, _line, _depth, text.view());
    else if (level == Level::Warning || _debugShown) std::fprintf(stderr, "[tovalune] %s\n", text.text);
    // Checked here too, to save building the second line when nobody listens.
    if (!_traceSink) return;
    Line traced;
    traced.append("log ");
    traced.append(text.view());
    traceLocked(traced.view());
}

void Log::debug(const char* format, ...) {
    Line line;
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    write(line, Level::Debug);
}

void Log::warn(const char* format, ...) {
    Line line;
    line.append("warning: ");
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    write(line, Level::Warning);
}

void Log::warnOnce(const std::string& key, const char* format, ...) {
    {
        // Looking up and recording the key is one step under the lock, so of two threads warning
        // with the same key only one goes on.
        std::lock_guard lock(_mutex);
        if (!_warned.insert(key).second) return;
    }
    Line line;
    line.append("warning: ");
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    write(line, Level::Warning);
}

void Log::resetWarnings() {
    std::lock_guard lock(_mutex);
    _warned.clear();
}

void Log::setSink(LineSink sink) {
    std::lock_guard lock(_mutex);
    _sink = std::move(sink);
}

void Log::setDebugShown(bool shown) {
    std::lock_guard lock(_mutex);
    _debugShown = shown;
}

bool Log::debugShown() {
    std::lock_guard lock(_mutex);
    return _debugShown;
}

void Log::setTraceSink(LineSink sink) {
    std::lock_guard lock(_mutex);
    _traceSink = std::move(sink);
}

LineSink Log::traceSink() {
    std::lock_guard lock(_mutex);
    // Returns a copy, which stays usable after the lock is released even if the sink is replaced.
    return _traceSink;
}

bool Log::tracing() {
    std::lock_guard lock(_mutex);
    return bool(_traceSink);
}

void Log::setTraceTime(double seconds) {
    std::lock_guard lock(_mutex);
    _traceTime = seconds;
}

double Log::traceTime() {
    std::lock_guard lock(_mutex);
    return _traceTime;
}

void Log::trace(std::string_view kindAndDetails) {
    std::lock_guard lock(_mutex);
    traceLocked(kindAndDetails);
}

void Log::tracef(const char* format, ...) {
    // Held from the check to the delivery, so another thread cannot remove the sink in between.
    std::lock_guard lock(_mutex);
    if (!_traceSink) return;
    Line line;
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    traceLocked(line.view());
}

}  // namespace engine
