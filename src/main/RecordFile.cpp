/*
 * Opens the record, appends lines to it and closes it, with `_file` as the one sign of whether
 * recording goes on. When a line does not fit or a write fails, stop() closes the file and clears
 * the pointer, so later writes return at once and the destructor does not close it again.
 */
#include "main/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

namespace {
// Room kept for the line that says the record is full.
constexpr size_t kLastLineRoom = 256;
}  // namespace

RecordFile::~RecordFile() {
    if (_file) std::fclose(_file);
}

bool RecordFile::open(const std::string& path, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "is not a regular file";
        return false;
    }
    // Non-blocking: a pipe that appeared in between fails at once rather than waiting for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    // fstat looks at the file actually opened, which may no longer be the one stat saw at that
    // path.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = fd < 0 ? std::strerror(errno) : "is not a regular file";
        if (fd >= 0) ::close(fd);
        return false;
    }
    _file = ::fdopen(fd, "w");
    if (!_file) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    _path = path;
    return true;
}

void RecordFile::write(const std::string& line) {
    if (!_file) return;
    // The 1 is the line end. The reserve leaves stop() room for its closing comment of 24 bytes,
    // so even a full record stays within the limit.
    if (_written + line.size() + 1 + kLastLineRoom > engine::kScriptFileLimit) {
        stop("it is as long as a script may be (4 MB)");
        return;
    }
    _written += line.size() + 1;
    if (std::fputs(line.c_str(), _file) < 0 || std::fputc('\n', _file) == EOF || std::fflush(_file) != 0)
        stop(std::strerror(errno));
}

void RecordFile::stop(const char* why) {
    _log.warn("the record \"%s\" stops here: %s; the game plays on unrecorded", _path.c_str(), why);
    std::fputs("# the record stops here\n", _file);
    std::fclose(_file);
    _file = nullptr;
}
