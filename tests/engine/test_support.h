#pragma once
// A stage with the null renderer and a recording audio player, stepped at 1/60 s.
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/stage/Stage.h"

namespace test {

struct StageFixture {
    engine::Stage stage;
    engine::NullRenderer renderer;
    engine::RecordingAudioPlayer audio;
    engine::Scene* scene = nullptr;

    StageFixture() {
        stage.setRenderer(&renderer);
        stage.setAudioBackend(&audio);
        auto s = engine::Scene::create(stage.context());
        scene = s.get();
        stage.runFirstScene(std::move(s));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            stage.advanceClock(1.0 / 60);
            stage.frame(1.0 / 60);
        }
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

}  // namespace test
