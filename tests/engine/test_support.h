#pragma once
// A stage with the null renderer and a recording audio player, stepped at 1/60 s; a picture
// file for the texture cache.
#include <filesystem>
#include <fstream>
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

// A file that is a PNG of `width` x `height` (at most 255 each) as far as its header goes,
// which is all the texture cache reads.
inline void writePngHeader(const std::filesystem::path& file, unsigned char width, unsigned char height) {
    std::filesystem::create_directories(file.parent_path());
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',  0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    width, 0, 0, 0, height};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

}  // namespace test
