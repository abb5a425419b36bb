#include "engine/sdl/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "engine/core/Assets.h"
#include "engine/core/BoundedFile.h"

namespace engine {
namespace {

// Bytes one second of sound takes on the open device.
double deviceBytesPerSecond() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return 44100.0 * 2 * 2;
    return double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

std::string tooLong() { return "would decode to more than " + std::to_string(kMaxEffectBytes >> 20) + " MB"; }

}  // namespace

Mix_Chunk* loadEffect(const Assets& assets, const std::string& path, std::string& problem) {
    std::string bytes;
    const FileProblem read = readFile(assets.path(path), kSoundFileLimit, bytes);
    if (read != FileProblem::None) {
        problem = describe(read, kSoundFileLimit);
        return nullptr;
    }
    // Its length first, from the music decoders (which read headers and frames, not samples):
    // a small file can hold hours of sound at a low bit rate.
    if (Mix_Music* probe = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)) {
        const double seconds = Mix_MusicDuration(probe);
        Mix_FreeMusic(probe);
        if (seconds * deviceBytesPerSecond() > double(kMaxEffectBytes)) {
            problem = tooLong();
            return nullptr;
        }
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!chunk) {
        problem = std::string("cannot be decoded: ") + Mix_GetError();
        return nullptr;
    }
    // A length the decoders did not know, or got wrong.
    if (chunk->alen > kMaxEffectBytes) {
        Mix_FreeChunk(chunk);
        problem = tooLong();
        return nullptr;
    }
    if (chunk->alen == 0) {
        Mix_FreeChunk(chunk);
        problem = "holds no sound";
        return nullptr;
    }
    return chunk;
}

bool musicFileUsable(const Assets& assets, const std::string& path, std::string& problem) {
    const FileProblem check = checkFile(assets.path(path), kSoundFileLimit);
    if (check == FileProblem::None) return true;
    problem = describe(check, kSoundFileLimit);
    return false;
}

}  // namespace engine
