#pragma once
// The two-phase factory of every scene layer: construct, init on the stage's context; null when
// init fails. And the scene that wraps a new layer.
#include <memory>

#include "engine/scene/Scene.h"

template <class L>
std::unique_ptr<L> createLayer(engine::Context& context) {
    std::unique_ptr<L> layer(new L);
    layer->attachTo(context);
    if (!layer->init()) return nullptr;
    return layer;
}

template <class L>
std::unique_ptr<engine::Scene> createSceneWith(engine::Context& context) {
    auto layer = L::create(context);
    if (!layer) return nullptr;
    auto scene = engine::Scene::create(context);
    scene->add(std::move(layer));
    return scene;
}
