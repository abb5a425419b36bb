#pragma once
// Where a stage's log lines and trace lines go (see Log.h), and what it has warned of.
#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace engine {

using LineSink = std::function<void(const std::string&)>;

struct LogState {
    // A line at most, the time stamp or "log "/"warning: " included; longer ones are cut.
    static constexpr size_t kLineLimit = 1024;
    LogState() {
        logLine.reserve(kLineLimit);
        traceLine.reserve(kLineLimit);
    }
    LineSink logSink;
    LineSink traceSink;
    double traceTime = 0;
    bool debugShown = false;
    std::set<std::string> warned;
    // The strings handed to the sinks have room for a whole line from the start and keep it
    // (Log.cpp): writing a line allocates nothing.
    std::string logLine, traceLine;
    int logDepth = 0, traceDepth = 0;
    // Log lines may come from the host's thread and the preloader's; one line at a time reaches
    // the sinks, whichever thread writes it. Recursive because a log line goes on to the trace.
    std::recursive_mutex mutex;
};

}  // namespace engine
