#include "engine/audio/AudioPlayer.h"

#include "engine/core/Log.h"

namespace engine {

// The lines that name a sound are only formatted when a trace is written, into a buffer of
// fixed size: playing a sound allocates nothing.
void TracedAudioPlayer::playMusic(const std::string& path, bool loop) {
    _log.tracef("music play %s %s", path.c_str(), loop ? "loop" : "once");
    if (_inner) _inner->playMusic(path, loop);
}
void TracedAudioPlayer::stopMusic() {
    _log.trace("music stop");
    if (_inner) _inner->stopMusic();
}
void TracedAudioPlayer::pauseMusic() {
    _log.trace("music pause");
    if (_inner) _inner->pauseMusic();
}
void TracedAudioPlayer::resumeMusic() {
    _log.trace("music resume");
    if (_inner) _inner->resumeMusic();
}
void TracedAudioPlayer::playEffect(const std::string& path) {
    _log.tracef("effect play %s", path.c_str());
    if (_inner) _inner->playEffect(path);
}
void TracedAudioPlayer::stopAllEffects() {
    _log.trace("effect stopall");
    if (_inner) _inner->stopAllEffects();
}

}  // namespace engine
