#pragma once
// The application object: launch, background and foreground, the host's alert answer, and the
// sound and settings operations every scene uses.
#include <memory>
#include <string>

#include "engine/stage/Application.h"

namespace engine {
struct Context;
class Log;
class Scene;
class Stage;
}  // namespace engine

class GameApp : public engine::Application {
public:
    // Makes the scene the game opens with (the scenes' table, which the app does not know).
    using SceneMaker = std::unique_ptr<engine::Scene> (*)(engine::Context&);
    GameApp(engine::Stage& stage, SceneMaker firstScene);
    ~GameApp() override;
    // The one GameApp, or null before it exists.
    static GameApp* shared();
    // The stage the one GameApp runs on, or null before it exists.
    static engine::Stage* stage();
    // That stage's log, or null before the GameApp exists (what the host and the app's own
    // code write to).
    static engine::Log* log();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onSurfaceAttributes(engine::SurfaceAttributes& attributes) override;
    // The desktop's M: all sound on or off, as the home menu's note button does (app/SoundKey.h).
    void onSoundKey() override;
    // The host's alert was answered: dialog 11 is the exit question, button 2 its "yes".
    void alertViewPressed(int dialogId, int button);

    // Sound. Every start of a sound is silenced while the sound switch is off; stops never are.
    static void runAudioEffect(const char* file);
    static void runBackgroundMusic(const char* file, bool loop);
    static void stopBackgroundMusic();
    static void stopAllEffect();
    static bool isMusicOn();
    static void setMusic(bool on);
    // The scene being left is at work: its sound operations do nothing.
    static bool soundIsHeld();

    // The stored map number: 0 home, 1 food market, 2 fruit shop, 3 toy shop, 4 cosmetics shop.
    static int getScene();
    static void setScene(int number);

    // Stored integers (outfit); every write is followed by a flush unless `flush` is false.
    static int getInt(const char* key, int fallback);
    static void setInt(const char* key, int value, bool flush = true);
    static void flush();

private:
    engine::Stage& _stage;
    SceneMaker _firstScene;
    // The path of the sound being started, with room kept: the audio player takes a string.
    static const std::string& soundPath(const char* file);
    std::string _soundPath;
};
