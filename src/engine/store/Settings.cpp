/*
 * Keeps whole numbers and booleans by key in memory and stores them as a text file sealed with an
 * entry count and a checksum. Opening a file replaces the values in memory with its contents, or
 * with nothing if any part of it is wrong, so the getters then return their callers' fallbacks.
 * Setters change memory only; a flush writes the complete set through replaceFile. Loading
 * rebuilds the end line with the same function that writing uses, so the two must change together.
 */
#include <algorithm>
#include "engine/store/Settings.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/store/ReplaceFile.h"

namespace engine {
namespace {

constexpr const char* kHeader = "tovalune-settings 1";

// The CRC-32 of zlib and PNG, a byte at a time from a table: a flush seals the file in the
// frame that writes it.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch. For i = 128, seven shifts bring the bit down to
        // 1 and the eighth step leaves 0xedb88320.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        table[i] = crc;
    }
    return table;
}();

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char ch : data) crc = (crc >> 8) ^ kCrcTable[(crc ^ ch) & 0xffu];
    return ~crc;
}

std::string endLine(size_t entries, const std::string& body) {
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08x\n", entries, crc32(body));
    return end;
}

// A space or line break inside a key would split its entry line when the file is read back, so
// such keys are refused both on setting and on loading.
bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c <= ' ' || c == 127) return false;
    return true;
}

// One entry line: exactly a type, a key and a whole number that fits an int.
bool parseEntry(const std::string& line, std::string& type, std::string& key, int& value) {
    std::istringstream l(line);
    std::string number, more;
    // A fourth word makes the entry invalid, just as a missing one does.
    if (!(l >> type >> key >> number) || (l >> more) || !validKey(key)) return false;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that is not part of the number, so "12x" parses as
    // 12 and only the end check rejects it. A number too large for an int comes back as an error.
    return error == std::errc() && end == number.data() + number.size();
}

}  // namespace

Settings::Settings(Log& log, std::string file) : _log(log) {
    if (!file.empty()) open(file);
}

void Settings::open(const std::string& file) {
    _file = file;
    _values.clear();
    // Something other than a regular file stands at the path: values still work for this run, but
    // flush() refuses to write.
    _memoryOnly = checkFile(_file, kSettingsFileLimit) == FileProblem::NotRegular;
    if (!_memoryOnly) removeStaleTemporaries(_file);
    const std::string problem = load();
    if (!problem.empty()) {
        // load() stores entries as it goes, so damage found in a later line leaves earlier ones
        // behind; they are dropped here.
        _values.clear();
        _log.warnOnce("settings:" + _file, "settings file \"%s\" %s; using defaults%s", _file.c_str(), problem.c_str(),
                      _memoryOnly ? ", kept in memory only" : "");
    }
}

std::string Settings::load() {
    std::string text;
    const FileProblem problem = readFile(_file, kSettingsFileLimit, text);
    if (problem == FileProblem::Missing) return {};  // no file yet: defaults, nothing to warn about
    if (problem != FileProblem::None) return describe(problem, kSettingsFileLimit);
    const std::string damaged = "is damaged";
    // The file must be exactly what serialize() writes: the header, the entries, and the end
    // line with their count and checksum as the last bytes.
    const size_t endStart = text.rfind("\nend ");
    if (text.compare(0, std::char_traits<char>::length(kHeader) + 1, std::string(kHeader) + "\n") != 0 ||
        endStart == std::string::npos)
        return damaged;
    // Keeps the line break before "end", because the checksum covers the header and entries with
    // their line breaks.
    const std::string body = text.substr(0, endStart + 1);
    std::vector<std::string> lines;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The header is the first line and does not count: a header and two entries make three lines
    // and an end line that starts "end 2". The body holds at least one line break, so the
    // subtraction cannot go below zero.
    const size_t entries = lines.size() - 1;
    // Compares up to the last byte, so anything after the end line also counts as damage.
    if (text.compare(body.size(), std::string::npos, endLine(entries, body)) != 0) return damaged;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string type, key;
        int v = 0;
        if (!parseEntry(lines[i], type, key, v)) return damaged;
        if (_values.count(key)) return damaged + " (\"" + key + "\" twice)";
        if (type == "int") _values[key] = {false, v};
        else if (type == "bool" && (v == 0 || v == 1)) _values[key] = {true, int(v)};
        else return damaged;
    }
    return {};
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    // The stored type is not checked: a boolean read as a number gives 0 or 1, and getBool takes
    // any number but 0 as true.
    return it == _values.end() ? fallback : it->second.value;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second.value != 0;
}

void Settings::setInt(const std::string& key, int value) {
    if (!validKey(key)) return;
    _values[key] = {false, value};
    _log.tracef("settings %s=%d", key.c_str(), value);
}

void Settings::setBool(const std::string& key, bool value) {
    if (!validKey(key)) return;
    _values[key] = {true, value ? 1 : 0};
    _log.tracef("settings %s=%d", key.c_str(), value ? 1 : 0);
}

std::string Settings::sealed(const std::string& entryLines) {
    const std::string body = std::string(kHeader) + "\n" + entryLines;
    // Counts line breaks to get the number of entries, so each entry line must end with exactly
    // one.
    return body + endLine(size_t(std::count(entryLines.begin(), entryLines.end(), '\n')), body);
}

std::string Settings::serialize() const {
    std::string lines;
    for (auto& [key, v] : _values) lines += (v.isBool ? "bool " : "int ") + key + " " + std::to_string(v.value) + "\n";
    return sealed(lines);
}

bool Settings::flush() {
    _log.trace("settings flush");
    // With no file there is nothing to write, which counts as success, but `_onFlushed` is not
    // called.
    if (_file.empty()) return true;
    if (_memoryOnly) return false;
    if (!replaceFile(_file, serialize())) {
        _log.warnOnce("settings-write:" + _file, "cannot write settings file \"%s\"", _file.c_str());
        return false;
    }
    // Reached only after the new contents are in place.
    if (_onFlushed) _onFlushed();
    return true;
}

}  // namespace engine
