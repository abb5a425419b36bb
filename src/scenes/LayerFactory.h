#pragma once
// The two-phase factory of every scene layer: construct, init; null when init fails. And the
// scene that wraps a new layer.
#include <memory>

#include "engine/scene/Scene.h"

template <class L>
std::unique_ptr<L> createLayer() {
    std::unique_ptr<L> layer(new L);
    if (!layer->init()) return nullptr;
    return layer;
}

template <class L>
std::unique_ptr<engine::Scene> createSceneWith() {
    auto layer = L::create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::create();
    scene->add(std::move(layer));
    return scene;
}
