// libFuzzer target: any bytes as the entry lines of a settings file whose header, count and
// checksum are right, so that every input reaches the entry parser (the raw-bytes target
// beside it rarely gets past the checksum). Reading must never crash; what it accepted must
// come back the same after a flush and a second read; the same entries with one of them
// written twice, or with anything after the end line, must be refused.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"

namespace {

// Where the log's sink and warnings live while the fuzzer runs.
engine::Log g_log;

const char* const kKeys[] = {"musicstaticesss", "NUMSCEBE", "state", "idao", "idvay", "idquan", "idgiay", "idtui", "a"};

std::string scratchFile() {
    const char* shm = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(shm) + "/tovalune-fuzz-entries-" + std::to_string(::getpid()) + ".txt";
}

// The header, `entries` (made to end with a line end) and a right end line.
std::string sealed(std::string entries) {
    if (!entries.empty() && entries.back() != '\n') entries += '\n';
    return engine::Settings::sealed(entries);
}

bool write(const std::string& file, const std::string& text) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// Opens `text` as the settings file; true when it was taken without a warning.
bool accepted(const std::string& file, const std::string& text, engine::Settings& into) {
    static bool warned;
    warned = false;
    g_log.setSink([](const std::string&) { warned = true; });
    g_log.resetWarnings();
    if (!write(file, text)) __builtin_trap();
    into.open(file);
    return !warned;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = scratchFile();
    const std::string entries(reinterpret_cast<const char*>(data), size);
    engine::Settings first(g_log);
    if (!accepted(file, sealed(entries), first)) return 0;

    int ints[std::size(kKeys)];
    bool bools[std::size(kKeys)];
    for (size_t k = 0; k < std::size(kKeys); ++k) {
        ints[k] = first.getInt(kKeys[k], -77);
        bools[k] = first.getBool(kKeys[k], false);
    }
    if (first.flush()) {
        engine::Settings second(g_log);
        if (!accepted(
                file,
                [&] {
                    std::string again;
                    FILE* f = std::fopen(file.c_str(), "rb");
                    for (int c; f && (c = std::fgetc(f)) != EOF;) again += char(c);
                    if (f) std::fclose(f);
                    return again;
                }(),
                second))
            __builtin_trap();
        for (size_t k = 0; k < std::size(kKeys); ++k)
            if (second.getInt(kKeys[k], -77) != ints[k] || second.getBool(kKeys[k], false) != bools[k]) __builtin_trap();
    }

    // The first entry line once more: a key written twice.
    const std::string firstLine = entries.substr(0, entries.find('\n'));
    if (!firstLine.empty()) {
        engine::Settings twice(g_log);
        if (accepted(file, sealed(firstLine + "\n" + entries), twice)) __builtin_trap();
    }
    // Anything after the end line.
    engine::Settings junk(g_log);
    if (accepted(file, sealed(entries) + (entries.empty() ? std::string("x") : entries), junk)) __builtin_trap();
    std::remove(file.c_str());
    return 0;
}
