#pragma once
// Keeps the trace lines written since the last one a script expected, for its `expect` lines,
// while passing every line on to the sink that was there before. The `node` lines of a tree
// dump are passed on but not kept.
#include <deque>
#include <string>

#include "engine/core/Log.h"

namespace engine {

class TraceWatch {
public:
    // An expectation looks back over at most this many unmatched lines.
    static constexpr size_t kKeptLines = 65536;

    // Watches the trace of `log`.
    explicit TraceWatch(Log& log);
    // Puts the sink from before back, unless another has been set since.
    ~TraceWatch();
    TraceWatch(const TraceWatch&) = delete;
    TraceWatch& operator=(const TraceWatch&) = delete;

    // Finds the first kept line whose details (the part after the time) contain `text`; that
    // line and all before it are dropped, so the next search starts after it.
    bool take(const std::string& text);
    // Whether any kept line contains `text`; keeps them all.
    bool seen(const std::string& text) const;
    // The last kept line, or "" when none is kept.
    std::string last() const { return _lines.empty() ? std::string() : _lines.back(); }

private:
    struct Forward {
        TraceWatch* watch;
        void operator()(const std::string& line) const;
    };
    void keep(const std::string& line);

    Log& _log;
    LineSink _next;
    std::deque<std::string> _lines;
};

}  // namespace engine
