#pragma once
// Decoding a picture file from outside the game with bounds: only a regular file of at most
// kPictureFileLimit bytes, and only a picture within the picture bounds (Placeholder.h).
#include <string>

struct SDL_Surface;

namespace engine {

class Assets;

// The picture at game path `path` under `assets`, or null with what is wrong in `problem`. Safe
// on a worker thread once the PNG decoder is set up.
SDL_Surface* decodePicture(const Assets& assets, const std::string& path, std::string& problem);

}  // namespace engine
