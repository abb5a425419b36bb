#pragma once
// Where the game finds its files on a desktop.
#include <string>

namespace engine {

// The installed data folder if there is one, else "assets" beside the binary, else "assets"
// in the working folder (also when none of them exists, so the warnings name it).
std::string defaultAssetRoot();
// The settings file in the user's preference folder for this app (made when missing); empty when
// the folder cannot be made, and then prefFolderProblem() says why.
std::string defaultSettingsFile(const char* organisation, const char* app);
std::string prefFolderProblem();

}  // namespace engine
