#pragma once
// How far one script line may reach: a wait or a drag longer than this is refused with a clear
// error rather than run for hours (or, past what a frame count holds, not at all).
#include <cstddef>
#include <istream>
#include <string>

namespace engine {

constexpr double kMaxWaitSeconds = 600;  // ten minutes of game time, 36,000 frames
constexpr double kMaxDragSeconds = 60;
// The longest script line, on standard input too, in bytes.
constexpr size_t kScriptLineLimit = 4096;

// Checks the time of a `wait` or `drag` line; false with the reason in `error`.
bool timeWithinLimits(const char* command, double seconds, double most, std::string& error);

// Reads one line (without its line end, and without a carriage return before it) of at most
// `limit` bytes, without ever holding more than that: a longer line is not read on.
enum class ScriptLine { Read, End, TooLong };
ScriptLine readScriptLine(std::istream& in, std::string& line, size_t limit);

}  // namespace engine
