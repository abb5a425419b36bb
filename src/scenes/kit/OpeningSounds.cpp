#include "scenes/kit/OpeningSounds.h"

#include <vector>

#include "app/GameApp.h"
#include "app/SoundKey.h"
#include "engine/action/Action.h"

namespace kit {

void playOpening(engine::Node& scene, std::span<const OpeningSound> sounds) {
    // The sound key, turning sound on while the voices still speak, starts this scene's own
    // track, not the one the scene before it played.
    for (const OpeningSound& s : sounds)
        if (s.loop) sound_key::rememberTrack(s.file);
    std::vector<engine::ActionPtr> steps;
    for (const OpeningSound& s : sounds) {
        if (steps.empty() && s.after <= 0) {
            GameApp::runBackgroundMusic(s.file, s.loop);
            continue;
        }
        steps.push_back(engine::delay(s.after));
        steps.push_back(engine::call([s] { GameApp::runBackgroundMusic(s.file, s.loop); }));
    }
    if (!steps.empty()) scene.runAction(engine::sequence(std::move(steps)));
}

}  // namespace kit
