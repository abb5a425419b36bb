#pragma once
// What a replay of a recorded window session needs besides its input: the seed, the size drawn
// at, and the settings the session began with, kept beside the record.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Log;
}  // namespace engine

// Copies the settings file as it is before the game starts to RECORD.settings and returns that
// path; returns "" (and leaves no stale copy) when the session starts without settings to read,
// or (with a warning in `log`) when the copy cannot be written.
std::string keepSettingsForReplay(engine::Log& log, const std::string& settingsFile, const std::string& recordFile);
// The comment lines a record begins with: how to replay it (headless, with the window's gate).
std::vector<std::string> recordHeader(const std::string& recordFile, uint64_t seed, int width, int height,
                                      const std::string& settingsCopy);
