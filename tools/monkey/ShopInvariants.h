#pragma once
// What must hold in a running shop after every event, whatever the fingers did: no shelf item
// stays hidden once nothing holds, flies or bursts, and a wish in the bubble can be brought.
#include <string>

namespace engine {
class Scene;
}

namespace monkey {

// False, with the reason in `why`, when the running scene is a shop that breaks a rule.
bool shopHolds(engine::Scene& running, std::string& why);

}  // namespace monkey
