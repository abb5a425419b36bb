#pragma once
// The game fixture with a bare running layer to build Mommy, blink, talk and bursts on.
#include "../GameFixture.h"
#include "engine/scene/Picture.h"

namespace test {

class CharacterFixture : public GameFixture {
protected:
    // A running scene whose only child is an empty layer; returns the layer.
    engine::Layer* runBareLayer() {
        auto scene = engine::Scene::create(stage.context());
        auto* layer = scene->add(std::make_unique<engine::Layer>());
        layer->init();
        stage.runFirstScene(std::move(scene));
        return layer;
    }
    // Children of `parent` that show `file`.
    static std::vector<engine::Picture*> showing(const engine::Node& parent, const std::string& file) {
        std::vector<engine::Picture*> out;
        for (auto* c : parent.children())
            if (c->shownFile() == file) out.push_back(static_cast<engine::Picture*>(c));
        return out;
    }
    // The one child of `parent` that shows `file` (fails the test when there is not exactly one).
    static engine::Picture* part(const engine::Node& parent, const std::string& file) {
        auto found = showing(parent, file);
        EXPECT_EQ(found.size(), 1u) << file;
        return found.empty() ? nullptr : found.front();
    }
    // Where a picture's anchor point lands on screen.
    static engine::Vec2 shownAt(const engine::Node& n) {
        engine::Size s = n.contentSize();
        return n.toWorld().apply({n.anchor().x * s.width, n.anchor().y * s.height});
    }
};

}  // namespace test
