#pragma once
// Tells a folder of the game's pictures and sounds from one that is not: pointed at an empty or
// wrong folder, the game would show nothing but placeholders and wait on a notice nobody can read.
#include <string>

namespace engine {
class Assets;
}  // namespace engine

// Empty when the asset root holds the first scene's pictures (a few may be missing: those draw
// as placeholders); otherwise the one line that says what is wrong.
std::string checkAssetFolder(const engine::Assets& assets);
