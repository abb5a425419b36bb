/*
 * Reads the whole file into memory under the size limit, decodes it there, then checks its
 * dimensions; each failure sets the problem text and returns null.
 */
#include "engine/sdl/PictureFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Assets.h"
#include "engine/core/BoundedFile.h"
#include "engine/render/Placeholder.h"

namespace engine {

SDL_Surface* decodePicture(const Assets& assets, const std::string& path, std::string& problem) {
    std::string bytes;
    const FileProblem read = readFile(assets.path(path), kPictureFileLimit, bytes);
    if (read != FileProblem::None) {
        problem = describe(read, kPictureFileLimit);
        return nullptr;
    }
    // The stream reads the bytes in place, so they must outlive the decode; the 1 makes SDL_image
    // close it, even on failure.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s) {
        problem = std::string("cannot be decoded: ") + IMG_GetError();
        return nullptr;
    }
    // The file may have changed since its header was read.
    if (!withinPictureBounds(s->w, s->h)) {
        SDL_FreeSurface(s);
        problem = "is larger than the picture bounds";
        return nullptr;
    }
    return s;
}

}  // namespace engine
