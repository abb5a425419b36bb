#pragma once
// Helpers of the SDL tests: a temporary asset root with tiny pictures the test paints itself,
// pixel reads, and a stage whose frames are drawn by a real SDL renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Stage.h"

namespace test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

inline bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A fresh folder under the temp folder, removed again at the end.
struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(const std::string& name) {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("tovalune-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

// Writes a PNG of `width` x `height` whose pixel `paint(x, y)` gives (x from the left, y from
// the top), alpha included.
inline void writeRgbaPng(const std::string& file, int width, int height, const std::function<Rgba(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = paint(x, y);
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a));
        }
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// The same, fully opaque.
inline void writePng(const std::string& file, int width, int height, const std::function<Rgb(int, int)>& paint) {
    writeRgbaPng(file, width, height, [&](int x, int y) {
        const Rgb c = paint(x, y);
        return Rgba{c.r, c.g, c.b, 255};
    });
}

inline Rgb pixel(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
    Uint32 value = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// The first pixel at which two surfaces of one size and format show different colours, or
// {-1, -1} where they show the same.
inline SDL_Point firstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h && y < b->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, size_t(a->w) * a->format->BytesPerPixel) == 0) continue;
        for (int x = 0; x < a->w; ++x)
            if (pixel(a, x, y) != pixel(b, x, y)) return {x, y};
    }
    return {-1, -1};
}

// What the tests' renderers say of their making and of screenshots without a frame: warnings go
// to standard error. One for the whole run, so that it outlives every renderer.
inline engine::Log& rendererLog() {
    static engine::Log log;
    return log;
}

// A stage that draws into a real renderer, over a temporary asset root with fixture pictures.
struct RenderFixture {
    TempFolder assets{"assets"};
    engine::Stage stage;
    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;

    explicit RenderFixture(std::unique_ptr<engine::SdlRenderer> r) : renderer(std::move(r)) {
        stage.context().assets.setRoot(assets.path.string());
        if (!renderer) return;
        stage.setRenderer(renderer.get());
        auto s = engine::Scene::create(stage.context());
        scene = s.get();
        stage.runFirstScene(std::move(s));
    }
    void frame() {
        stage.advanceClock(1.0 / 60);
        stage.frame(1.0 / 60);
    }
    // What the target shows after the last frame; freed by the caller's unique_ptr.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target() { return {renderer->readTarget(), SDL_FreeSurface}; }
    // The target pixel that shows design point `p`.
    SDL_Point at(engine::Vec2 p) const {
        engine::Vec2 px = renderer->designToTarget().apply(p);
        return {int(std::floor(px.x)), int(std::floor(px.y))};
    }
};

}  // namespace test
