#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace engine {
namespace {

FileProblem classify(const struct stat& st, size_t limit) {
    if (!S_ISREG(st.st_mode)) return FileProblem::NotRegular;
    if (st.st_size < 0 || uint64_t(st.st_size) > limit) return FileProblem::TooBig;
    return FileProblem::None;
}

std::string sizeWords(size_t limit) {
    if (limit >= 1024 * 1024 && limit % (1024 * 1024) == 0) return std::to_string(limit / (1024 * 1024)) + " MB";
    if (limit >= 1024 && limit % 1024 == 0) return std::to_string(limit / 1024) + " KB";
    return std::to_string(limit) + " bytes";
}

// Opens `path` if it is a regular file of at most `limit` bytes; `fd` is -1 when nothing was
// opened, else the caller closes it.
FileProblem openChecked(const char* path, size_t limit, int& fd, struct stat& st) {
    // Non-blocking, so that opening a pipe with no writer returns at once; fstat then refuses it.
    fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
    return ::fstat(fd, &st) == 0 ? classify(st, limit) : FileProblem::Unreadable;
}

}  // namespace

FileProblem checkFile(const std::string& path, size_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
    return classify(st, limit);
}

FileProblem readFile(const std::string& path, size_t limit, std::string& bytes) {
    return readFileStart(path, limit, limit + 1, bytes);
}

FileProblem readFileStart(const std::string& path, size_t limit, size_t count, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    int fd = -1;
    FileProblem problem = openChecked(path.c_str(), limit, fd, st);
    if (fd < 0) return problem;
    if (problem == FileProblem::None) {
        // Room for one byte more than the file claims: a file that grows while it is read (or
        // one that says 0, as /proc's do) is read on, up to one byte past the limit.
        bytes.resize(std::min(count, size_t(st.st_size) + 1));
        size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (done > limit || done >= count) break;
                bytes.resize(std::min({count, limit + 1, std::max<size_t>(4096, 2 * done)}));
            }
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = FileProblem::Unreadable;
                break;
            }
            if (n == 0) break;
            done += size_t(n);
        }
        if (problem == FileProblem::None && done > limit) problem = FileProblem::TooBig;
        bytes.resize(done);
    }
    ::close(fd);
    if (problem != FileProblem::None) bytes.clear();
    return problem;
}

FileProblem readFileHead(const char* path, size_t limit, unsigned char* into, size_t count, size_t& got) {
    got = 0;
    struct stat st {};
    int fd = -1;
    FileProblem problem = openChecked(path, limit, fd, st);
    if (fd < 0) return problem;
    while (problem == FileProblem::None && got < count) {
        const ssize_t n = ::read(fd, into + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) problem = FileProblem::Unreadable;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (problem != FileProblem::None) got = 0;
    return problem;
}

std::string describe(FileProblem problem, size_t limit) {
    switch (problem) {
        case FileProblem::None: return "is fine";
        case FileProblem::Missing: return "is missing";
        case FileProblem::NotRegular: return "is not a regular file";
        case FileProblem::TooBig: return "is larger than " + sizeWords(limit);
        case FileProblem::Unreadable: return "cannot be read";
    }
    return "cannot be read";
}

}  // namespace engine
