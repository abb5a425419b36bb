#pragma once
// Where the game finds its files on a desktop.
#include <string>

namespace engine {

// The installed data folder if there is one, else "assets" beside the binary, else "assets"
// in the working folder (also when none of them exists, so the warnings name it).
std::string defaultAssetRoot();
// The settings file in the user's preference folder for this app (the folder is made when
// missing), or, when the folder cannot be made, no file and why not.
struct PreferenceFile {
    std::string file;     // empty when the folder cannot be made
    std::string problem;  // then: why
};
PreferenceFile defaultSettingsFile(const char* organisation, const char* app);

}  // namespace engine
