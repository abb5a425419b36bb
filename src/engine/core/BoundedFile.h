#pragma once
// Reading a file that comes from outside the game (a parent's disk, a half-finished copy, a
// packager's mistake): only a regular file is read, and only up to a size fit for its kind, so
// a device, a pipe or a folder in its place never makes the game wait or fill its memory.
#include <cstddef>
#include <string>

namespace engine {

// The most each kind of file may hold.
constexpr size_t kSettingsFileLimit = 64 * 1024;       // a handful of short lines
constexpr size_t kScriptFileLimit = 4 * 1024 * 1024;   // a headless script
constexpr size_t kPictureFileLimit = 8 * 1024 * 1024;  // one PNG
constexpr size_t kSoundFileLimit = 16 * 1024 * 1024;   // one effect or music track

enum class FileProblem {
    None,
    Missing,     // nothing there
    NotRegular,  // a folder, a device, a pipe ...
    TooBig,      // more bytes than the kind's limit
    Unreadable,  // there, but it cannot be opened or read
};

// Whether `path` names a regular file of at most `limit` bytes, without opening it in a way
// that could block.
FileProblem checkFile(const std::string& path, size_t limit);
// Reads the whole file into `bytes` if it is a regular file of at most `limit` bytes (a file
// that grows past the limit while being read counts as too big).
FileProblem readFile(const std::string& path, size_t limit, std::string& bytes);
// Reads at most the first `count` bytes of the file, under the same conditions (for headers).
FileProblem readFileStart(const std::string& path, size_t limit, size_t count, std::string& bytes);
// The same into `count` bytes of room the caller has, taking nothing from the heap; `got` is
// how many were read.
FileProblem readFileHead(const char* path, size_t limit, unsigned char* into, size_t count, size_t& got);
// A few words for a warning: "is not a regular file", "is larger than 64 KB" ...
std::string describe(FileProblem problem, size_t limit);

}  // namespace engine
