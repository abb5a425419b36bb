#pragma once
// The engine's printf-style debug log and the observable-event trace that headless runs write.
// Both belong to the stage that exists now (Context.h); without one, warnings go to standard
// error and everything else nowhere.
#include <string>

#include "engine/core/LogState.h"

namespace engine {

// Debug log. Every line goes to the trace as `log TEXT`. Without a sink of its own, debug lines
// reach standard error only while shown (a player's console stays quiet); warnings always do.
// A sink set here gets every line. Lines are formatted into a buffer of fixed size (longer
// ones are cut), so a line costs no allocation beyond what a sink does with it.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(LineSink sink);
void setDebugShown(bool shown);
bool debugShown();
// A warning: "warning: TEXT", always shown.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Logs a warning only the first time `key` is seen (missing files are reported once).
void warnOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Forgets what was warned of, so that the next warnOnce() of a key warns again.
void resetWarnings();

// Trace: one line per observable event, "T KIND DETAILS" with T the virtual time in seconds.
class Trace {
public:
    static void setSink(LineSink sink);
    // The sink set now (a watcher passes lines on to it).
    static LineSink sink();
    static bool active();
    static void setTime(double seconds);
    static double time();
    static void emit(const std::string& kindAndDetails);
    // emit() of a printf-style line, formatted into a buffer of fixed size; nothing is
    // formatted while no sink listens.
    static void emitf(const char* format, ...) __attribute__((format(printf, 1, 2)));
};

}  // namespace engine
