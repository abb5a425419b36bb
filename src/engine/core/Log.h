#pragma once
// The engine's printf-style debug log and the observable-event trace that headless runs write.
#include <functional>
#include <string>

namespace engine {

using LineSink = std::function<void(const std::string&)>;

// Debug log. Every line goes to the trace as `log TEXT`. Without a sink of its own, debug lines
// reach standard error only while shown (a player's console stays quiet); warnings always do.
// A sink set here gets every line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(LineSink sink);
void setDebugShown(bool shown);
bool debugShown();
// A warning: "warning: TEXT", always shown.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Logs a warning only the first time `key` is seen (missing files are reported once).
void warnOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));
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
};

}  // namespace engine
