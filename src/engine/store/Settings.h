#pragma once
// The persistent settings store: typed integer and boolean values under string keys, read with
// a default, written to its file on flush.
//
// File format (text, one entry a line):
//   tovalune-settings 1
//   int NUMSCEBE 0
//   bool musicstaticesss 1
//   end 2 9f3c0a11
// The last line gives the number of entries and a CRC-32 (hex) of every line before it, so a
// truncated or garbled file is recognised and replaced by defaults; so is a key written twice
// or anything after the end line. The file is replaced atomically (ReplaceFile.h).
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Settings {
public:
    // Reads `file` if it exists; an unreadable file means defaults and one warning. Warnings
    // and the trace of every write go to `log`.
    explicit Settings(Log& log, std::string file = {});
    void open(const std::string& file);
    const std::string& file() const { return _file; }

    // Reading a value builds no string (the sound switch is read before every sound).
    int getInt(std::string_view key, int fallback) const;
    bool getBool(std::string_view key, bool fallback) const;
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    // Writes the file; returns false (and logs once) when it cannot be written. Where something
    // other than a file stands at the path (a folder, a device, a pipe), nothing is written
    // there: the values live in memory only, as the warning on opening said.
    bool flush();
    // Called after each flush that wrote the file (a browser page then saves it in its storage).
    void setOnFlushed(std::function<void()> onFlushed) { _onFlushed = std::move(onFlushed); }
    // A whole settings file around `entryLines` (each ending in a line end): the header, the
    // lines, and the end line with their count and checksum.
    static std::string sealed(const std::string& entryLines);

private:
    struct Value {
        bool isBool = false;
        int value = 0;
    };
    // Reads the file into _values; what is wrong with it, or "" when it is good or absent.
    std::string load();
    std::string serialize() const;
    Log& _log;
    std::string _file;
    bool _memoryOnly = false;
    std::map<std::string, Value, std::less<>> _values;
    std::function<void()> _onFlushed;
};

}  // namespace engine
