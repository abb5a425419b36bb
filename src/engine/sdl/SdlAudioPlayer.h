#pragma once
// Sound on SDL_mixer: one music channel (a new track replaces the old one, pause keeps the
// place) and effects on a fixed number of channels (when all are busy the oldest gives way),
// each effect file decoded once and kept (SoundFiles.h bounds what is read). Without an audio
// device it plays through SDL's dummy driver and says so once; a sound that is missing or
// cannot be played is one warning, and is skipped from then on.
#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"

namespace engine {

struct Context;

class SdlAudioPlayer final : public AudioPlayer {
public:
    // Sounds are read under the context's asset root, and what goes wrong is told in its log;
    // the context outlives the player.
    explicit SdlAudioPlayer(Context& context);
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void playEffect(const std::string& path) override;
    void stopAllEffects() override;

    // A device is open (real or dummy); false means every call is silent.
    bool isOpen() const;
    // The track on the music channel ("" when none) and how far it has played, in seconds.
    const std::string& musicPath() const;
    double musicPosition() const;
    bool isMusicPaused() const;
    // Effects sounding now, and whether one of them is `path`.
    int playingEffects() const;
    bool isEffectPlaying(const std::string& path) const;
    // Decoded effects kept for reuse (missing files count too: they are not looked up again), at
    // most kEffectCacheBytes of samples.
    size_t cachedEffects() const;
    size_t keptEffectBytes() const;

private:
    // Frees kept effects that are not sounding when keeping `bytes` more would pass kEffectCacheBytes.
    void makeRoomForEffect(size_t bytes);
    Context& _context;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
