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
constexpr size_t kTrackRoom = 256;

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
    if (!on) GameApp::stage()->audio().stopMusic();  // the track is kept for turning on
    else if (!g_track.empty()) GameApp::runBackgroundMusic(g_track.c_str(), true);
}

void setNoteButton(const void* owner, std::function<void()> handler) { g_noteButton = {owner, std::move(handler)}; }

void clearNoteButton(const void* owner) {
    if (g_noteButton.owner == owner) g_noteButton = {};
}

// The same track again is left as it is (the sound key starts it from this very string).
void rememberTrack(const char* file) {
    if (!file) file = "";
    if (g_track != file) g_track = file;
}
// The room is kept, and made at the start, so that remembering a track allocates nothing.
void forgetTrack() {
    g_track.clear();
    g_track.reserve(kTrackRoom);
}

}  // namespace sound_key
