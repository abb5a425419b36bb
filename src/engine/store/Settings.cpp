#include "engine/store/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kHeader = "tovalune-settings 1";
// The store holds a handful of short lines; a file far bigger than that is not one of ours,
// and is not read into memory.
constexpr std::streamoff kMaxFileBytes = 64 * 1024;

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char ch : data) {
        crc ^= ch;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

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
    if (!(l >> type >> key >> number) || (l >> more) || !validKey(key)) return false;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size();
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

Settings::Settings(std::string file) {
    if (!file.empty()) open(file);
}

void Settings::open(const std::string& file) {
    _file = file;
    _values.clear();
    if (!load()) {
        _values.clear();
        warnOnce("settings:" + _file, "settings file \"%s\" is unreadable or damaged; using defaults", _file.c_str());
    }
}

bool Settings::load() {
    std::ifstream in(_file, std::ios::binary);
    if (!in) return true;  // no file yet: defaults, nothing to warn about
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxFileBytes) return false;
    in.seekg(0);
    std::stringstream buf;
    buf << in.rdbuf();
    std::string text = buf.str();
    if (text.empty()) return false;
    std::vector<std::string> lines;
    std::istringstream lin(text);
    for (std::string line; std::getline(lin, line);) lines.push_back(line);
    if (lines.size() < 2 || lines.front() != kHeader) return false;
    std::string body;
    for (size_t i = 0; i + 1 < lines.size(); ++i) body += lines[i] + "\n";
    std::istringstream end(lines.back());
    std::string word, crcHex;
    size_t count = 0;
    if (!(end >> word >> count >> crcHex) || word != "end") return false;
    if (count != lines.size() - 2) return false;
    if (std::strtoul(crcHex.c_str(), nullptr, 16) != crc32(body)) return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string type, key;
        int v = 0;
        if (!parseEntry(lines[i], type, key, v)) return false;
        if (type == "int") _values[key] = {false, v};
        else if (type == "bool" && (v == 0 || v == 1)) _values[key] = {true, int(v)};
        else return false;
    }
    return true;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second.value;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second.value != 0;
}

void Settings::setInt(const std::string& key, int value) {
    if (!validKey(key)) return;
    _values[key] = {false, value};
    Trace::emit("settings " + key + "=" + std::to_string(value));
}

void Settings::setBool(const std::string& key, bool value) {
    if (!validKey(key)) return;
    _values[key] = {true, value ? 1 : 0};
    Trace::emit("settings " + key + "=" + (value ? "1" : "0"));
}

std::string Settings::serialize() const {
    std::string body = std::string(kHeader) + "\n";
    for (auto& [key, v] : _values) body += (v.isBool ? "bool " : "int ") + key + " " + std::to_string(v.value) + "\n";
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08x\n", _values.size(), crc32(body));
    return body + end;
}

bool Settings::flush() {
    Trace::emit("settings flush");
    if (_file.empty()) return true;
    std::string tmp = _file + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, serialize()) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), _file.c_str()) == 0;
    if (!ok) {
        warnOnce("settings-write:" + _file, "cannot write settings file \"%s\"", _file.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folderOf(_file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (_onFlushed) _onFlushed();
    return true;
}

}  // namespace engine
