#pragma once
// The file --record writes: a regular file only (never a pipe or a device that could make the
// game wait), no larger than a script the game reads back, written line by line so that what
// was played is there even if the game is stopped hard. A write that fails, or a record that
// is full, says so in one warning and the game plays on unrecorded.
#include <cstdio>
#include <string>

namespace engine {
class Log;
}  // namespace engine

class RecordFile {
public:
    // The warning that the record stops goes to `log`.
    explicit RecordFile(engine::Log& log) : _log(log) {}
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Creates or empties `path`; false with a few words on what is wrong in `error`.
    bool open(const std::string& path, std::string& error);
    // One line; written at once.
    void write(const std::string& line);

private:
    void stop(const char* why);
    engine::Log& _log;
    std::FILE* _file = nullptr;
    std::string _path;
    size_t _written = 0;
};
