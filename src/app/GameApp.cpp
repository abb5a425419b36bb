#include "app/GameApp.h"

#include "app/SoundKey.h"
#include "app/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"

namespace {
GameApp* g_shared = nullptr;
}  // namespace

GameApp::GameApp(engine::Stage& stage, SceneMaker firstScene) : _stage(stage), _firstScene(firstScene) {
    g_shared = this;
    _soundPath.reserve(256);
    sound_key::forgetTrack();  // a new app has asked for no track yet
}

// The game's one GameApp is never deleted; a test's may be, and then an alert answer that
// arrives later must find no GameApp rather than a dangling one.
GameApp::~GameApp() {
    if (g_shared == this) g_shared = nullptr;
}

GameApp* GameApp::shared() {
    if (g_shared) g_shared->_stage.context().log.debug("GameApp::shared %p", static_cast<void*>(g_shared));
    return g_shared;
}

engine::Stage* GameApp::stage() { return g_shared ? &g_shared->_stage : nullptr; }

engine::Log* GameApp::log() { return g_shared ? &g_shared->_stage.context().log : nullptr; }

void GameApp::onSurfaceAttributes(engine::SurfaceAttributes& a) { a = {8, 8, 8, 8, 24, 8}; }

bool GameApp::onLaunch() {
    auto& view = _stage.view();
    if (!view.exists) {
        view.exists = true;
        view.title = "My Game";
    }
    view.design = {800, 480};
    view.showAll = true;
    view.showStats = false;
    view.frameInterval = 1.0 / 60;
    setScene(0);
    if (_firstScene) _stage.runFirstScene(_firstScene(_stage.context()));
    return true;
}

void GameApp::onBackground() {
    _stage.stopLoop();
    _stage.audio().pauseMusic();
}

void GameApp::onForeground() {
    _stage.startLoop();
    if (isMusicOn()) _stage.audio().resumeMusic();
}

void GameApp::onSoundKey() { sound_key::press(); }

void GameApp::alertViewPressed(int dialogId, int button) {
    if (dialogId != 11) return;
    runAudioEffect("sounds/home/category_selection_1.mp3");
    if (button == 2) _stage.end();
}

// A scene on its way out keeps moving under the fade but says nothing: its voices and music
// would land on the new scene's.
bool GameApp::soundIsHeld() { return stage()->isLeavingSceneAtWork(); }

const std::string& GameApp::soundPath(const char* file) {
    static std::string withoutApp;  // a test's sound with no GameApp
    std::string& path = g_shared ? g_shared->_soundPath : withoutApp;
    path.assign(file);
    return path;
}

void GameApp::runAudioEffect(const char* file) {
    if (soundIsHeld()) return;
    stage()->audio().stopAllEffects();
    if (!isMusicOn()) return;
    stage()->audio().playEffect(soundPath(file));
}

void GameApp::runBackgroundMusic(const char* file, bool loop) {
    if (soundIsHeld()) return;
    if (loop) sound_key::rememberTrack(file);  // what the sound key starts when it turns sound on
    if (!isMusicOn()) return;
    stage()->audio().playMusic(soundPath(file), loop);
}

void GameApp::stopBackgroundMusic() {
    if (soundIsHeld()) return;
    sound_key::forgetTrack();
    stage()->audio().stopMusic();
}

void GameApp::stopAllEffect() {
    if (!soundIsHeld()) stage()->audio().stopAllEffects();
}

bool GameApp::isMusicOn() { return stage()->settings().getBool(keys::kMusic, true); }

void GameApp::setMusic(bool on) {
    stage()->settings().setBool(keys::kMusic, on);
    stage()->settings().flush();
}

int GameApp::getScene() { return stage()->settings().getInt(keys::kMapNumber, 1); }

void GameApp::setScene(int number) {
    stage()->settings().setInt(keys::kMapNumber, number);
    stage()->settings().flush();
}

int GameApp::getInt(const char* key, int fallback) { return stage()->settings().getInt(key, fallback); }

void GameApp::setInt(const char* key, int value, bool flushNow) {
    stage()->settings().setInt(key, value);
    if (flushNow) flush();
}

void GameApp::flush() { stage()->settings().flush(); }
