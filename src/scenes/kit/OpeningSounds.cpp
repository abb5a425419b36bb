#include "scenes/kit/OpeningSounds.h"

#include <vector>

#include "app/GameApp.h"
#include "engine/action/Action.h"

namespace kit {

void playOpening(engine::Node& scene, std::span<const OpeningSound> sounds) {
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
