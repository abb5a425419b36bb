#pragma once
// Opening sound files from outside the game with bounds: only a regular file of at most
// kSoundFileLimit bytes, and an effect (decoded whole into memory, unlike music, which
// streams) only when its decoded samples stay within kMaxEffectBytes.
#include <cstddef>
#include <string>

struct Mix_Chunk;

namespace engine {

class Assets;

// About 90 s of stereo at 44.1 kHz: voice lines are effects too, and may grow.
constexpr size_t kMaxEffectBytes = 16 * 1024 * 1024;
// All decoded effects kept at once, at most (the game's own sounds are 35 MB even if every one
// of them, music too, were played as an effect).
constexpr size_t kEffectCacheBytes = 64 * 1024 * 1024;

// The effect at game path `path` under `assets` decoded for the open device, or null with what is wrong in
// `problem` ("is not a regular file", "would decode to more than 16 MB" ...).
Mix_Chunk* loadEffect(const Assets& assets, const std::string& path, std::string& problem);
// Whether the music at game path `path` under `assets` may be opened (it is then streamed from the file);
// false with what is wrong in `problem`.
bool musicFileUsable(const Assets& assets, const std::string& path, std::string& problem);

}  // namespace engine
