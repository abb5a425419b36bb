#pragma once
// What every example needs around its scene: the engine's stage, a window with sound, the
// frame loop. Each example only builds its scene.
//
//   example                       a window; plays until it is closed (Escape too)
//   example --frames N --shot F   N frames offscreen at 1/60 s each, then the last one saved as
//                                 the PNG F: how the tests try every example
#include <functional>
#include <memory>

#include "engine/scene/Scene.h"

namespace engine {
class Stage;
}

namespace example {

// Builds the example's scene once the stage is ready (pictures and sounds are then found in
// `assetFolder`); the scene's callbacks reach the stage's services (sound) through the stage
// it is given. Returns the process's exit status.
int run(int argc, char** argv, const char* title, const char* assetFolder,
        const std::function<std::unique_ptr<engine::Scene>(engine::Stage&)>& buildScene);

}  // namespace example
