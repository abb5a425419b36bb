#include "engine/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/sdl/SoundFiles.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChunkSamples = 1024;
// Effects sounding at once, at most. The game plays one at a time; when all are busy the
// oldest is cut short rather than opening more channels.
constexpr int kChannels = 16;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

struct SdlAudioPlayer::Impl {
    bool open = false;
    Mix_Music* music = nullptr;
    std::string musicPath;
    const std::string noMusic;                            // the path told while nothing plays
    std::unordered_map<std::string, Mix_Chunk*> effects;  // null: missing or cannot play, skipped
    size_t effectBytes = 0;                               // decoded samples of the kept effects
    std::unordered_set<std::string> badMusic;             // tracks that would not open or play
    std::vector<std::string> channelPaths;                // what each channel was last given
};

SdlAudioPlayer::SdlAudioPlayer(Context& context) : _context(context), _impl(std::make_unique<Impl>()) {
    Mix_Init(MIX_INIT_MP3);
    _impl->open = openDevice();
    if (!_impl->open) {
        // No sound card here: the dummy driver keeps the mixer (and the game's timing) going.
        _context.log.warn("no audio device (%s); sound goes to the dummy driver", Mix_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _impl->open = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!_impl->open) _context.log.warn("the dummy audio driver failed too (%s); the game is silent", Mix_GetError());
    }
    if (_impl->open) {
        Mix_AllocateChannels(kChannels);
        _impl->channelPaths.resize(kChannels);
    }
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (_impl->open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (_impl->music) Mix_FreeMusic(_impl->music);
    for (auto& [path, chunk] : _impl->effects)
        if (chunk) Mix_FreeChunk(chunk);
    if (_impl->open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

bool SdlAudioPlayer::isOpen() const { return _impl->open; }

void SdlAudioPlayer::playMusic(const std::string& path, bool loop) {
    if (!_impl->open) return;
    Mix_HaltMusic();
    if (_impl->music && _impl->musicPath != path) {
        Mix_FreeMusic(_impl->music);
        _impl->music = nullptr;
    }
    _impl->musicPath = path;
    if (_impl->badMusic.count(path)) return;
    std::string problem;
    if (!_impl->music && musicFileUsable(_context.assets, path, problem)) {
        _impl->music = Mix_LoadMUS(_context.assets.path(path).c_str());
        if (!_impl->music) problem = std::string("cannot be opened: ") + Mix_GetError();
    }
    if (_impl->music && Mix_PlayMusic(_impl->music, loop ? -1 : 1) != 0)
        problem = std::string("cannot be played: ") + Mix_GetError();
    else if (_impl->music) return;
    // Told once, then skipped: asking again would only read the file again.
    _context.log.warnOnce("sound:" + path, "sound \"%s\" %s; it stays silent", path.c_str(), problem.c_str());
    _impl->badMusic.insert(path);
}

void SdlAudioPlayer::stopMusic() {
    if (!_impl->open) return;
    Mix_HaltMusic();
}

void SdlAudioPlayer::pauseMusic() {
    if (_impl->open) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeMusic() {
    if (_impl->open) Mix_ResumeMusic();
}

bool SdlAudioPlayer::isMusicPlaying() const { return _impl->open && Mix_PlayingMusic() && !Mix_PausedMusic(); }

bool SdlAudioPlayer::isMusicPaused() const { return _impl->open && Mix_PlayingMusic() && Mix_PausedMusic(); }

const std::string& SdlAudioPlayer::musicPath() const {
    return _impl->open && Mix_PlayingMusic() ? _impl->musicPath : _impl->noMusic;
}

double SdlAudioPlayer::musicPosition() const {
    if (!_impl->music || !Mix_PlayingMusic()) return 0;
    return Mix_GetMusicPosition(_impl->music);
}

void SdlAudioPlayer::playEffect(const std::string& path) {
    if (!_impl->open) return;
    auto it = _impl->effects.find(path);
    if (it == _impl->effects.end()) {
        std::string problem;
        Mix_Chunk* chunk = loadEffect(_context.assets, path, problem);
        if (!chunk) _context.log.warnOnce("sound:" + path, "sound \"%s\" %s; it stays silent", path.c_str(), problem.c_str());
        if (chunk) makeRoomForEffect(chunk->alen);
        it = _impl->effects.emplace(path, chunk).first;
        if (chunk) _impl->effectBytes += chunk->alen;
    }
    if (!it->second) return;
    int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel < 0 && Mix_Playing(-1) >= kChannels) {
        // Every channel busy: the oldest effect gives way.
        Mix_HaltChannel(Mix_GroupOldest(-1));
        channel = Mix_PlayChannel(-1, it->second, 0);
    }
    if (channel < 0) {
        _context.log.warnOnce("sound:" + path, "sound \"%s\" cannot be played: %s; it stays silent", path.c_str(),
                              Mix_GetError());
        _impl->effectBytes -= it->second->alen;
        Mix_FreeChunk(it->second);
        it->second = nullptr;
        return;
    }
    _impl->channelPaths[size_t(channel)] = path;
}

void SdlAudioPlayer::makeRoomForEffect(size_t bytes) {
    if (_impl->effectBytes + bytes <= kEffectCacheBytes) return;
    // Over the bound: every kept effect that is not sounding now goes (it is decoded again when
    // next played). The game's own effects together stay far below it.
    for (auto it = _impl->effects.begin(); it != _impl->effects.end();) {
        Mix_Chunk* chunk = it->second;
        bool sounding = false;
        for (int c = 0; chunk && c < kChannels && !sounding; ++c) sounding = Mix_Playing(c) && Mix_GetChunk(c) == chunk;
        if (!chunk || sounding) {
            ++it;
            continue;
        }
        _impl->effectBytes -= chunk->alen;
        Mix_FreeChunk(chunk);
        it = _impl->effects.erase(it);
    }
}

void SdlAudioPlayer::stopAllEffects() {
    if (_impl->open) Mix_HaltChannel(-1);
}

int SdlAudioPlayer::playingEffects() const { return _impl->open ? Mix_Playing(-1) : 0; }

bool SdlAudioPlayer::isEffectPlaying(const std::string& path) const {
    if (!_impl->open) return false;
    for (size_t c = 0; c < _impl->channelPaths.size(); ++c)
        if (_impl->channelPaths[c] == path && Mix_Playing(int(c))) return true;
    return false;
}

size_t SdlAudioPlayer::cachedEffects() const { return _impl->effects.size(); }

size_t SdlAudioPlayer::keptEffectBytes() const { return _impl->effectBytes; }

}  // namespace engine
