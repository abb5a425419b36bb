#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "engine/core/Context.h"

namespace engine {
namespace {

constexpr size_t kLineLimit = LogState::kLineLimit;

LogState* state() {
    Context* c = activeContext();
    return c ? &c->log : nullptr;
}

// A line of fixed room; append() cuts what does not fit.
struct Line {
    char text[kLineLimit];
    size_t size = 0;
    void append(std::string_view s) {
        const size_t n = std::min(s.size(), sizeof text - 1 - size);
        s.copy(text + size, n);
        size += n;
        text[size] = 0;
    }
    void appendf(const char* format, va_list args) {
        const int n = std::vsnprintf(text + size, sizeof text - size, format, args);
        if (n > 0) size = std::min(size + size_t(n), sizeof text - 1);
    }
    std::string_view view() const { return {text, size}; }
};

// Hands `line` to a sink as the std::string it takes. The string of the outermost call keeps
// its room from one line to the next; a sink that writes a line itself gets a string of its own.
void deliver(const LineSink& sink, std::string& reused, int& depth, std::string_view line) {
    if (depth > 0) {
        sink(std::string(line));
        return;
    }
    ++depth;
    reused.assign(line);
    sink(reused);
    --depth;
}

void emitTo(LogState& s, std::string_view kindAndDetails) {
    std::lock_guard lock(s.mutex);
    if (!s.traceSink) return;
    Line line;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", s.traceTime);
    line.append(stamp);
    line.append(kindAndDetails);
    deliver(s.traceSink, s.traceLine, s.traceDepth, line.view());
}

enum class Level { Debug, Warning };

void writeLine(const Line& text, Level level) {
    LogState* s = state();
    if (!s) {
        if (level == Level::Warning) std::fprintf(stderr, "[tovalune] %s\n", text.text);
        return;
    }
    std::lock_guard lock(s->mutex);
    if (s->logSink) deliver(s->logSink, s->logLine, s->logDepth, text.view());
    else if (level == Level::Warning || s->debugShown) std::fprintf(stderr, "[tovalune] %s\n", text.text);
    if (!s->traceSink) return;
    Line traced;
    traced.append("log ");
    traced.append(text.view());
    emitTo(*s, traced.view());
}

}  // namespace

void log(const char* format, ...) {
    Line line;
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    writeLine(line, Level::Debug);
}

void warn(const char* format, ...) {
    Line line;
    line.append("warning: ");
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    writeLine(line, Level::Warning);
}

void setDebugShown(bool shown) {
    if (LogState* s = state()) s->debugShown = shown;
}

bool debugShown() {
    LogState* s = state();
    return s && s->debugShown;
}

namespace {
// A sink set without a stage would hear nothing: a mistake of the caller's, said at once.
void sinkWithoutStage(const LineSink& sink, const char* which) {
    if (sink) std::fprintf(stderr, "[tovalune] warning: %s sink set without a stage; ignored\n", which);
}
}  // namespace

void setLogSink(LineSink sink) {
    LogState* s = state();
    if (!s) return sinkWithoutStage(sink, "log");
    std::lock_guard lock(s->mutex);
    s->logSink = std::move(sink);
}

void warnOnce(const std::string& key, const char* format, ...) {
    if (LogState* s = state()) {
        std::lock_guard lock(s->mutex);
        if (!s->warned.insert(key).second) return;
    }
    Line line;
    line.append("warning: ");
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    writeLine(line, Level::Warning);
}

void resetWarnings() {
    if (LogState* s = state()) {
        std::lock_guard lock(s->mutex);
        s->warned.clear();
    }
}

void Trace::setSink(LineSink sink) {
    LogState* s = state();
    if (!s) return sinkWithoutStage(sink, "trace");
    std::lock_guard lock(s->mutex);
    s->traceSink = std::move(sink);
}
LineSink Trace::sink() {
    LogState* s = state();
    if (!s) return {};
    std::lock_guard lock(s->mutex);
    return s->traceSink;
}

bool Trace::active() {
    LogState* s = state();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    return bool(s->traceSink);
}

void Trace::setTime(double seconds) {
    if (LogState* s = state()) {
        std::lock_guard lock(s->mutex);
        s->traceTime = seconds;
    }
}

double Trace::time() {
    LogState* s = state();
    if (!s) return 0;
    std::lock_guard lock(s->mutex);
    return s->traceTime;
}

void Trace::emit(const std::string& kindAndDetails) {
    if (LogState* s = state()) emitTo(*s, kindAndDetails);
}

void Trace::emitf(const char* format, ...) {
    LogState* s = state();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    if (!s->traceSink) return;
    Line line;
    va_list args;
    va_start(args, format);
    line.appendf(format, args);
    va_end(args);
    emitTo(*s, line.view());
}

}  // namespace engine
