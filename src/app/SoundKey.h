#pragma once
// The desktop's sound key (M) switches all sound on or off as the home menu's note button does,
// in every scene. A scene that shows a note button hands in that button's own handler, so the
// button changes with the key; elsewhere the switch flips, and the music stops, or the looped
// track the scene asked for starts again.
#include <functional>

namespace sound_key {

void press();
// The running scene's note button; `owner` clears it again (a scene being replaced may go after
// the new one has handed in its own).
void setNoteButton(const void* owner, std::function<void()> press);
void clearNoteButton(const void* owner);
// The looped track last asked for, also while the switch is off; forgotten when a scene stops
// its music.
void rememberTrack(const char* file);
void forgetTrack();

}  // namespace sound_key
