/*
 * Writes new contents to a temporary file in the target's folder, then renames it over the target,
 * so the old file stays whole until the new one is complete. The temporary name ends in the
 * writer's process id, and the cleanup reads that id back to tell an abandoned file from one still
 * being written. Failures are reported through return values alone.
 */
#include "engine/store/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// "settings.txt" -> "settings.txt.tmp-" followed by the writing process's id.
constexpr const char* kTemporaryMark = ".tmp-";

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // A signal can interrupt the call before it writes anything, which is no failure. A short
        // write moves `done` on and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Signal 0 only tests for existence; EPERM means the process exists but may not be signalled. Ids
// of zero or below are excluded because kill() takes them as groups.
bool processRuns(long pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

}  // namespace

std::string temporaryNameFor(const std::string& file) { return file + kTemporaryMark + std::to_string(::getpid()); }

bool replaceFile(const std::string& file, const std::string& contents) {
    // Only a file is ever replaced: never a device, a pipe or a folder that stands at the path.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    const std::string tmp = temporaryNameFor(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Synced before the rename, or a power loss could leave the final name on incomplete data.
    bool ok = fd >= 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    int dir = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int removeStaleTemporaries(const std::string& file) {
    const std::string folder = folderOf(file), prefix = nameOf(file) + kTemporaryMark;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        // For settings.txt, "settings.txt.tmp-4321" goes once process 4321 is gone; a name ending
        // in "12x" or in no digits stays.
        if (end == name.c_str() + prefix.size() || *end != '\0' || processRuns(pid)) continue;
        if (::unlink((folder + "/" + name).c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace engine
