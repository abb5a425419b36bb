#include "engine/sdl/SdlFiles.h"

#include <SDL.h>

#include <sys/stat.h>

namespace engine {
namespace {

std::string g_prefProblem;  // why the preference folder could not be made

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string programFolder() {
    char* base = SDL_GetBasePath();  // ends with a slash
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

std::string defaultSettingsFile(const char* organisation, const char* app) {
    char* pref = SDL_GetPrefPath(organisation, app);
    std::string file = pref ? std::string(pref) + "settings.txt" : "";
    if (!pref) g_prefProblem = std::string("cannot make the preference folder: ") + SDL_GetError();
    SDL_free(pref);
    return file;
}

std::string prefFolderProblem() { return g_prefProblem; }

}  // namespace engine
