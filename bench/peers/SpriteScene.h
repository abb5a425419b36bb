#pragma once
// The engine's programs of the peers benchmark build the same scene: N pictures of the workload's
// sprite (Workload.h), each turning forever and walking its forever loop of moves.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Workload.h"
#include "engine/action/Action.h"
#include "engine/scene/Picture.h"
#include "engine/stage/Stage.h"

namespace peers {

// A folder of this process's own with the sprite as "sprite.png", gone with this.
class SpriteFolder {
public:
    SpriteFolder() : _path((std::filesystem::temp_directory_path() / ("tovalune-peers-" + std::to_string(getpid()))).string()) {
        std::filesystem::create_directories(_path);
        std::vector<uint8_t> px = spritePixels();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
        _ok = s && IMG_SavePNG(s, (_path + "/sprite.png").c_str()) == 0;
        SDL_FreeSurface(s);
        if (!_ok) std::fprintf(stderr, "cannot write the sprite: %s\n", SDL_GetError());
    }
    ~SpriteFolder() { std::filesystem::remove_all(_path); }
    SpriteFolder(const SpriteFolder&) = delete;
    SpriteFolder& operator=(const SpriteFolder&) = delete;
    bool ok() const { return _ok; }
    const std::string& path() const { return _path; }

private:
    std::string _path;
    bool _ok = false;
};

// Gives `stage` (its renderer set) the scene of `count` sprites from `folder` and runs its first
// frame, which loads the texture.
inline void startSpriteScene(engine::Stage& stage, const std::string& folder, int count) {
    using namespace engine;
    stage.context().assets.setRoot(folder);
    auto scene = Scene::create(stage.context());
    for (const Start& s : starts(count)) {
        auto pic = Picture::create(stage.context(), "sprite.png");
        pic->setPosition(s.x, s.y);
        pic->setRotation(s.degrees);
        pic->runAction(forever(rotateBy(kTurnSeconds, kTurnDegrees)));
        std::vector<ActionPtr> walk;
        for (const Leg& l : kWalk) walk.push_back(moveTo(l.seconds, {s.x + l.dx, s.y + l.dy}));
        pic->runAction(forever(sequence(std::move(walk))));
        scene->add(std::move(pic));
    }
    stage.runFirstScene(std::move(scene));
    stage.frame(kFrameSeconds);
}

}  // namespace peers
