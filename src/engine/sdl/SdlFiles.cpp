/*
 * Probes for the asset folder relative to the binary and builds the settings path from SDL's
 * per-user folder, reporting failure as text.
 */
#include "engine/sdl/SdlFiles.h"

#include <SDL.h>

#include <sys/stat.h>

namespace engine {
namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string programFolder() {
    char* base = SDL_GetBasePath();  // ends with a slash
    // Null when SDL cannot tell the folder; the empty string makes defaultAssetRoot skip both
    // probes.
    std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

}  // namespace

std::string defaultAssetRoot() {
    std::string bin = programFolder();
    if (!bin.empty()) {
        for (const char* candidate : {"../share/tovalune/assets", "assets"})
            if (isFolder(bin + candidate)) return bin + candidate;
    }
    return "assets";
}

PreferenceFile defaultSettingsFile(const char* organisation, const char* app) {
    char* pref = SDL_GetPrefPath(organisation, app);
    if (!pref) return {"", std::string("cannot make the preference folder: ") + SDL_GetError()};
    // Copies the path before it is freed; SDL ends it with a separator, so the name follows
    // directly.
    PreferenceFile found{std::string(pref) + "settings.txt", ""};
    SDL_free(pref);
    return found;
}

}  // namespace engine
