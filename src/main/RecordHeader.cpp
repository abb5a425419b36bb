/*
 * Prepares what goes with a record: a copy of the settings, then comment lines with the replay
 * command. The path returned by keepSettingsForReplay is handed to recordHeader, where an empty
 * one selects the text for a session without settings. The copy has to be made before the game can
 * write to the settings file.
 */
#include "main/RecordHeader.h"

#include <cstdio>
#include <fstream>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

std::string keepSettingsForReplay(engine::Log& log, const std::string& settingsFile, const std::string& recordFile) {
    const std::string copy = recordFile + ".settings";
    std::remove(copy.c_str());
    std::string bytes;
    // A settings file the game cannot read is one it starts without, as a replay without one does.
    if (settingsFile.empty() || engine::readFile(settingsFile, engine::kSettingsFileLimit, bytes) != engine::FileProblem::None)
        return "";
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before it
    // is tested.
    out.close();
    if (!out) {
        log.warn("cannot write \"%s\": a replay of the record needs the settings file as it is now", copy.c_str());
        std::remove(copy.c_str());
        return "";
    }
    return copy;
}

namespace {

// A path as a header line can show it: on one line, and short enough for the script reader.
std::string shown(const std::string& path, const char* instead) {
    constexpr size_t kLongest = 512;
    if (path.size() > kLongest) return instead;
    // A line break in a path would end the comment, and the script reader would take the rest as a
    // command.
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f) return instead;
    return path;
}

}  // namespace

std::vector<std::string> recordHeader(const std::string& recordFile, uint64_t seed, int width, int height,
                                      const std::string& settingsCopy) {
    // Only numbers go into the fixed buffer; the path is appended as a string, so its length
    // cannot cut the command short.
    char command[192];
    std::snprintf(command, sizeof command,
                  "#   tovalune --headless --gate --seed %llu --size %dx%d --settings SETTINGS --script ",
                  static_cast<unsigned long long>(seed), width, height);
    std::vector<std::string> lines = {
        "# A Tovalune window session, recorded to be replayed headless, step for step:",
        command + shown(recordFile, "RECORD"),
    };
    if (settingsCopy.empty()) {
        lines.push_back("# SETTINGS: a file that does not exist yet (the session began without settings).");
    } else {
        lines.push_back("# SETTINGS: a fresh copy of " + shown(settingsCopy, "RECORD.settings") +
                        " for each replay (the settings the");
        lines.push_back("# session began with; the game writes to the file it is given).");
    }
    return lines;
}
