#include "engine/headless/HeadlessSession.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A name no other session uses while this one lives: the process and the session's own place
// in it tell the sessions alive at once apart, in this process and others.
std::string freshSettingsFile(const HeadlessSession* session) {
    char name[64];
    std::snprintf(name, sizeof name, "tovalune-session-%ld-%jx.txt", long(::getpid()),
                  std::uintmax_t(reinterpret_cast<std::uintptr_t>(session)));
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace

HeadlessSession::HeadlessSession(const SessionSetup& setup)
    : _settingsFile(setup.settingsFile.empty() ? freshSettingsFile(this) : setup.settingsFile),
      _freshSettings(setup.settingsFile.empty()),
      _keepTrace(setup.keepTrace) {
    if (!setup.assets.empty()) _stage.context().assets.setRoot(setup.assets);
    if (_freshSettings) std::filesystem::remove(_settingsFile);
    _stage.settings().open(_settingsFile);
    _stage.setRenderer(setup.renderer ? setup.renderer : &_nullRenderer);
    if (setup.audio) _stage.setAudioBackend(setup.audio);
    _stage.random().seed(setup.seed);
    if (_keepTrace) _stage.context().log.setTraceSink([this](const std::string& line) { _trace.push_back(line); });
}

HeadlessSession::~HeadlessSession() {
    if (_keepTrace) _stage.context().log.setTraceSink({});
    _stage.setAudioBackend(nullptr);
    if (_freshSettings) {
        std::error_code ignored;
        std::filesystem::remove(_settingsFile, ignored);
    }
}

}  // namespace engine
