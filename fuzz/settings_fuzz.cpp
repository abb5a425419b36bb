// libFuzzer target: any bytes as the settings file. Reading must never crash; whatever it
// accepted must come back the same after a flush and a second read.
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
    return std::string(shm) + "/tovalune-fuzz-settings-" + std::to_string(::getpid()) + ".txt";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = scratchFile();
    g_log.setSink([](const std::string&) {});
    g_log.resetWarnings();
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    engine::Settings first(g_log, file);
    int ints[std::size(kKeys)];
    bool bools[std::size(kKeys)];
    for (size_t k = 0; k < std::size(kKeys); ++k) {
        ints[k] = first.getInt(kKeys[k], -77);
        bools[k] = first.getBool(kKeys[k], false);
    }
    if (!first.flush()) return 0;
    engine::Settings second(g_log, file);
    for (size_t k = 0; k < std::size(kKeys); ++k)
        if (second.getInt(kKeys[k], -77) != ints[k] || second.getBool(kKeys[k], false) != bools[k]) __builtin_trap();
    std::remove(file.c_str());
    return 0;
}
