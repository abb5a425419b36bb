/*
 * Passes the free logging and trace functions on to the log of whichever context is active at the
 * moment of the call. Printf-style text is formatted here first, cut at 1023 characters. With no
 * active context, warnings go to standard error, a sink being set is reported there and dropped,
 * and the rest do nothing or return an empty, false or zero value.
 */
#include <cstdarg>
#include <cstdio>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Log* activeLog() {
    Context* c = activeContext();
    return c ? &c->log : nullptr;
}

void noStage(const char* format, va_list args, bool shown) {
    if (!shown) return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    std::fprintf(stderr, "[tovalune] warning: %s\n", text);
}

void sinkWithoutStage(const LineSink& sink, const char* which) {
    if (sink) std::fprintf(stderr, "[tovalune] warning: %s sink set without a stage; ignored\n", which);
}

}  // namespace

void log(const char* format, ...) {
    Log* l = activeLog();
    if (!l) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes through "%s", so a percent sign that came in with an argument is not
    // read as a format again.
    l->debug("%s", text);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (Log* l = activeLog()) {
        char text[1024];
        std::vsnprintf(text, sizeof text, format, args);
        l->warn("%s", text);
    } else {
        // Nothing has read args on this path yet; vsnprintf uses the list up, so each branch may
        // format from it just once.
        noStage(format, args, true);
    }
    va_end(args);
}

void warnOnce(const std::string& key, const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (Log* l = activeLog()) {
        char text[1024];
        std::vsnprintf(text, sizeof text, format, args);
        l->warnOnce(key, "%s", text);
    } else {
        // The key is remembered by a log, so without one every call prints.
        noStage(format, args, true);
    }
    va_end(args);
}

void setLogSink(LineSink sink) {
    if (Log* l = activeLog()) l->setSink(std::move(sink));
    else sinkWithoutStage(sink, "log");
}
void setDebugShown(bool shown) {
    if (Log* l = activeLog()) l->setDebugShown(shown);
}
bool debugShown() {
    Log* l = activeLog();
    return l && l->debugShown();
}
void resetWarnings() {
    if (Log* l = activeLog()) l->resetWarnings();
}

void Trace::setSink(LineSink sink) {
    if (Log* l = activeLog()) l->setTraceSink(std::move(sink));
    else sinkWithoutStage(sink, "trace");
}
LineSink Trace::sink() {
    Log* l = activeLog();
    return l ? l->traceSink() : LineSink{};
}
bool Trace::active() {
    Log* l = activeLog();
    return l && l->tracing();
}
void Trace::setTime(double seconds) {
    if (Log* l = activeLog()) l->setTraceTime(seconds);
}
double Trace::time() {
    Log* l = activeLog();
    return l ? l->traceTime() : 0;
}
void Trace::emit(const std::string& kindAndDetails) {
    if (Log* l = activeLog()) l->trace(kindAndDetails);
}

}  // namespace engine
