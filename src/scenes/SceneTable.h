#pragma once
// The game's scenes by name, so that a scene can hand over to another without knowing its
// class; a scene that does not exist yet has no row, and a hand-over to it does nothing.
#include <memory>

#include "engine/scene/Scene.h"

enum class SceneId { Policy, DevIntro, Menu, Select, Loading, MapPlay0, MapPlay1, MapPlay2, MapPlay3, MapPlay4 };

// The scene of a map number (0 MapPlay0 .. 4 MapPlay4, and on for any further place): the
// places are numbered in the order of their scenes.
constexpr SceneId placeScene(int mapNumber) { return SceneId(int(SceneId::MapPlay0) + mapNumber); }

// A new scene holding a new layer of that kind, built on `context` (its stage's); null when the
// scene is not part of the game.
std::unique_ptr<engine::Scene> createScene(engine::Context& context, SceneId id);
// The scene the game opens with (the policy scene), for GameApp.
std::unique_ptr<engine::Scene> firstScene(engine::Context& context);
// Replaces the running scene of the game's stage with a fade (1 s everywhere in the game).
void replaceScene(SceneId id, float fadeSeconds = 1.0f);
