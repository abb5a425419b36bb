#pragma once
// Sound output: one music channel (a new track replaces the old one) and effects that play
// once, any number at a time.
#include <string>
#include <vector>

namespace engine {

class Log;

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
};

// Plays nothing and remembers what it was asked; tests read it.
class RecordingAudioPlayer final : public AudioPlayer {
public:
    void playMusic(const std::string& path, bool loop) override {
        calls.push_back("music play " + path + (loop ? " loop" : " once"));
        music = path;
        musicLoop = loop;
        playing = true;
        paused = false;
    }
    void stopMusic() override {
        calls.push_back("music stop");
        playing = false;
        paused = false;
    }
    void pauseMusic() override {
        calls.push_back("music pause");
        if (playing) paused = true;
    }
    void resumeMusic() override {
        calls.push_back("music resume");
        paused = false;
    }
    bool isMusicPlaying() const override { return playing && !paused; }
    void playEffect(const std::string& path) override { calls.push_back("effect play " + path); }
    void stopAllEffects() override { calls.push_back("effect stopall"); }

    std::vector<std::string> calls;
    std::string music;
    bool musicLoop = false, playing = false, paused = false;
};

// Passes every call on and writes it to the trace.
class TracedAudioPlayer final : public AudioPlayer {
public:
    // Every sound is told in the trace of `log`.
    TracedAudioPlayer(Log& log, AudioPlayer* inner) : _log(log), _inner(inner) {}
    void setInner(AudioPlayer* inner) { _inner = inner; }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return _inner && _inner->isMusicPlaying(); }
    void playEffect(const std::string& path) override;
    void stopAllEffects() override;

private:
    Log& _log;
    AudioPlayer* _inner;
};

}  // namespace engine
