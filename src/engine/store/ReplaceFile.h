#pragma once
// Replacing a small file's contents so that a reader always finds the old or the new contents
// whole, even when the process is killed mid-write or another process writes the same file.
#include <string>

namespace engine {

// Writes `contents` beside `file` under a name of this process's own, flushes it to disk,
// renames it over `file` and makes the rename durable. False when any step fails (the
// temporary file is then removed), and when something other than a regular file stands at
// `file`.
bool replaceFile(const std::string& file, const std::string& contents);
// The temporary name replaceFile uses in this process.
std::string temporaryNameFor(const std::string& file);
// Removes the temporary files of `file` that processes which no longer run left behind (a
// write that was killed). Returns how many were removed.
int removeStaleTemporaries(const std::string& file);

}  // namespace engine
