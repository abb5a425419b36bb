#include "app/SoundKey.h"

#include <string>

#include "app/GameApp.h"
#include "engine/stage/Stage.h"

namespace sound_key {
namespace {

struct NoteButton {
    const void* owner = nullptr;
    std::function<void()> press;
};

NoteButton g_noteButton;
std::string g_track;

}  // namespace

void press() {
    if (g_noteButton.press) {
        // A copy: the handler may replace the scene, and with it this very handler.
        auto handler = g_noteButton.press;
        handler();
        return;
    }
    bool on = !GameApp::isMusicOn();
    GameApp::setMusic(on);
    if (!on) engine::Stage::current().audio().stopMusic();  // the track is kept for turning on
    else if (!g_track.empty()) GameApp::runBackgroundMusic(std::string(g_track).c_str(), true);
}

void setNoteButton(const void* owner, std::function<void()> handler) { g_noteButton = {owner, std::move(handler)}; }

void clearNoteButton(const void* owner) {
    if (g_noteButton.owner == owner) g_noteButton = {};
}

void rememberTrack(const char* file) { g_track = file ? file : ""; }
void forgetTrack() { g_track.clear(); }

}  // namespace sound_key
