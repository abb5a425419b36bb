#pragma once
// Decoding a picture file from outside the game with bounds: only a regular file of at most
// kPictureFileLimit bytes, and only a picture within the picture bounds (Placeholder.h).
#include <string>

struct SDL_Surface;

namespace engine {

// The picture at game path `path`, or null with what is wrong in `problem`. Safe on a worker
// thread once the PNG decoder is set up.
SDL_Surface* decodePicture(const std::string& path, std::string& problem);

}  // namespace engine
