#pragma once
// Hands a scene's input to its own handlers: the multi-touch handlers it has
// (onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled) and its key-released
// handler (onKeyReleased), each registered with the scene's place in the node tree.
#include <vector>

#include "engine/input/Listener.h"

namespace kit {

template <class S>
void listenToTouches(S& scene) {
    using Touches = const std::vector<engine::Touch>&;
    engine::TouchListener t;
    if constexpr (requires { &S::onTouchesBegan; })
        t.began = [&scene](Touches touches, engine::InputEvent& e) { scene.onTouchesBegan(touches, e); };
    if constexpr (requires { &S::onTouchesMoved; })
        t.moved = [&scene](Touches touches, engine::InputEvent& e) { scene.onTouchesMoved(touches, e); };
    if constexpr (requires { &S::onTouchesEnded; })
        t.ended = [&scene](Touches touches, engine::InputEvent& e) { scene.onTouchesEnded(touches, e); };
    if constexpr (requires { &S::onTouchesCancelled; })
        t.cancelled = [&scene](Touches touches, engine::InputEvent& e) { scene.onTouchesCancelled(touches, e); };
    scene.listeners().touch.push_back(std::move(t));
}

template <class S>
void listenToKeys(S& scene) {
    scene.listeners().keyReleased.push_back([&scene](engine::Key key, engine::InputEvent& e) { scene.onKeyReleased(key, e); });
}

}  // namespace kit
