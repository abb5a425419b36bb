#include "engine/audio/AudioPlayer.h"

#include "engine/core/Log.h"

namespace engine {

// The lines that name a sound are only put together when a trace is written: playing a sound
// allocates nothing.
void TracedAudioPlayer::playMusic(const std::string& path, bool loop) {
    if (Trace::active()) Trace::emit("music play " + path + (loop ? " loop" : " once"));
    if (_inner) _inner->playMusic(path, loop);
}
void TracedAudioPlayer::stopMusic() {
    Trace::emit("music stop");
    if (_inner) _inner->stopMusic();
}
void TracedAudioPlayer::pauseMusic() {
    Trace::emit("music pause");
    if (_inner) _inner->pauseMusic();
}
void TracedAudioPlayer::resumeMusic() {
    Trace::emit("music resume");
    if (_inner) _inner->resumeMusic();
}
void TracedAudioPlayer::playEffect(const std::string& path) {
    if (Trace::active()) Trace::emit("effect play " + path);
    if (_inner) _inner->playEffect(path);
}
void TracedAudioPlayer::stopAllEffects() {
    Trace::emit("effect stopall");
    if (_inner) _inner->stopAllEffects();
}

}  // namespace engine
