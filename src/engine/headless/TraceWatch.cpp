/*
 * Sits in a log's trace as a sink, storing lines in a bounded queue before handing each to the
 * sink it displaced. The constructor installs the forwarder and the destructor takes it out; in
 * between, searches either consume the queue up to a match or leave it whole.
 */
#include "engine/headless/TraceWatch.h"

namespace engine {
namespace {

bool detailsContain(const std::string& line, const std::string& text) {
    const size_t space = line.find(' ');
    return line.find(text, space == std::string::npos ? 0 : space + 1) != std::string::npos;
}

}  // namespace

TraceWatch::TraceWatch(Log& log) : _log(log), _next(log.traceSink()) { _log.setTraceSink(Forward{this}); }

TraceWatch::~TraceWatch() {
    const LineSink now = _log.traceSink();
    // The sink's stored type and its pointer together tell whether the installed one is this very
    // watch.
    const Forward* mine = now.target<Forward>();
    if (mine && mine->watch == this) _log.setTraceSink(std::move(_next));
}

void TraceWatch::Forward::operator()(const std::string& line) const { watch->keep(line); }

void TraceWatch::keep(const std::string& line) {
    // Tree dumps are not kept: `expect-node` looks at the tree itself.
    const size_t space = line.find(' ');
    if (line.compare(space == std::string::npos ? 0 : space + 1, 5, "node ") != 0) {
        if (_lines.size() >= kKeptLines) _lines.pop_front();
        _lines.push_back(line);
    }
    if (_next) _next(line);
}

bool TraceWatch::take(const std::string& text) {
    for (size_t i = 0; i < _lines.size(); ++i)
        if (detailsContain(_lines[i], text)) {
            // A match at index 2 of five lines drops three and leaves two.
            _lines.erase(_lines.begin(), _lines.begin() + long(i) + 1);
            return true;
        }
    return false;
}

bool TraceWatch::seen(const std::string& text) const {
    for (const std::string& line : _lines)
        if (detailsContain(line, text)) return true;
    return false;
}

}  // namespace engine
