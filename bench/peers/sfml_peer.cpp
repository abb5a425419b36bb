// SFML's side of the peers benchmark: the same sprites written plainly with SFML 2.5, in a
// sf::RenderWindow on OpenGL. Two ways an SFML program draws many sprites:
//   sprites   one sf::Sprite per sprite, moved and turned, window.draw() for each;
//   vertices  one sf::VertexArray of quads, refilled every frame from each sprite's
//             sf::Transformable, drawn with one window.draw() (SFML's own advice for many).
// Prints the largest N that keeps 60 frames a second for the chosen way.
//
//   bench_peers_sfml --path sprites|vertices [--start N] [--steps K] [--step-seconds S]
//   bench_peers_sfml --path vertices --paired | --callgrind N FRAMES   (see run.sh)
#include <SFML/Graphics.hpp>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Workload.h"

namespace {

using GlFinish = void (*)();
using GlGetString = const unsigned char* (*)(unsigned);
constexpr unsigned kGlRenderer = 0x1F01, kGlVersion = 0x1F02;

struct Mover {
    sf::Vector2f home;
    peers::Walker walk;
    void step(sf::Transformable& t) {
        walk.advance(peers::kFrameSeconds);
        float dx = 0, dy = 0;
        walk.offset(dx, dy);
        t.setPosition(home.x + dx, home.y + dy);
        t.rotate(peers::kTurnDegrees / peers::kTurnSeconds * peers::kFrameSeconds);
    }
};

struct Scene {
    sf::RenderWindow& window;
    const sf::Texture& texture;
    GlFinish finish;

    template <class Draw>
    void frame(Draw&& draw) {
        sf::Event e;
        while (window.pollEvent(e)) {
        }
        window.clear(sf::Color::Black);
        draw();
        window.display();
        // Wait for the queued GL work, so that it counts in the frame.
        finish();
    }

    peers::FrameTime withSprites(int n, double seconds) {
        std::vector<sf::Sprite> sprites;
        std::vector<Mover> movers;
        for (const peers::Start& s : peers::starts(n)) {
            sf::Sprite sprite(texture);
            sprite.setOrigin(peers::kSide / 2.0f, peers::kSide / 2.0f);
            sprite.setPosition(s.x, s.y);
            sprite.setRotation(s.degrees);
            sprites.push_back(sprite);
            movers.push_back({{s.x, s.y}, {}});
        }
        return peers::medianFrameMs(
            [&] {
                frame([&] {
                    for (size_t i = 0; i < sprites.size(); ++i) {
                        movers[i].step(sprites[i]);
                        window.draw(sprites[i]);
                    }
                });
            },
            seconds);
    }

    peers::FrameTime withVertices(int n, double seconds) {
        std::vector<sf::Transformable> things;
        std::vector<Mover> movers;
        for (const peers::Start& s : peers::starts(n)) {
            sf::Transformable t;
            t.setOrigin(peers::kSide / 2.0f, peers::kSide / 2.0f);
            t.setPosition(s.x, s.y);
            t.setRotation(s.degrees);
            things.push_back(t);
            movers.push_back({{s.x, s.y}, {}});
        }
        constexpr float side = peers::kSide;
        const sf::Vector2f corners[4] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        sf::VertexArray quads(sf::Quads, size_t(n) * 4);
        for (size_t i = 0; i < quads.getVertexCount(); ++i) quads[i].texCoords = corners[i % 4];
        return peers::medianFrameMs(
            [&] {
                frame([&] {
                    for (size_t i = 0; i < things.size(); ++i) {
                        movers[i].step(things[i]);
                        const sf::Transform& m = things[i].getTransform();
                        for (size_t k = 0; k < 4; ++k) quads[i * 4 + k].position = m.transformPoint(corners[k]);
                    }
                    window.draw(quads, &texture);
                });
            },
            seconds);
    }
};

}  // namespace

int main(int argc, char** argv) {
    peers::Options options;
    std::string path;
    peers::Mode mode;
    bool parsed = peers::parse(argc, argv, options, [&](char** args, int& i, int count) {
        if (mode.parse(args, i, count)) return true;
        if (std::strcmp(args[i], "--path") || i + 1 >= count) return false;
        path = args[++i];
        return path == "sprites" || path == "vertices";
    });
    if (!parsed || path.empty()) {
        peers::usage("bench_peers_sfml", " --path sprites|vertices [--paired | --callgrind N FRAMES]");
        return 2;
    }
    sf::RenderWindow window(sf::VideoMode(peers::kWindowWidth, peers::kWindowHeight), "peers",
                            sf::Style::Titlebar | sf::Style::Close);
    if (!window.isOpen()) {
        std::fprintf(stderr, "cannot open an SFML window\n");
        return 1;
    }
    // Centred on the screen like the engine's window, so that all of it is shown the same way.
    sf::VideoMode screen = sf::VideoMode::getDesktopMode();
    window.setPosition({(int(screen.width) - peers::kWindowWidth) / 2, (int(screen.height) - peers::kWindowHeight) / 2});
    window.setVerticalSyncEnabled(false);
    window.setFramerateLimit(0);
    std::vector<uint8_t> px = peers::spritePixels();
    sf::Image image;
    image.create(peers::kSide, peers::kSide, px.data());
    sf::Texture texture;
    if (!texture.loadFromImage(image)) {
        std::fprintf(stderr, "cannot make the sprite's texture\n");
        return 1;
    }
    texture.setSmooth(true);  // linear filtering, as the engine's textures have

    auto finish = reinterpret_cast<GlFinish>(sf::Context::getFunction("glFinish"));
    auto getString = reinterpret_cast<GlGetString>(sf::Context::getFunction("glGetString"));
    if (!finish || !getString) {
        std::fprintf(stderr, "no GL functions from SFML's context\n");
        return 1;
    }
    const char* name = path == "sprites" ? "peers.sfml_gl_sprites" : "peers.sfml_gl_vertices";
    std::printf("%s: SFML %d.%d.%d, GL: %s, OpenGL %s; %s\n", name, SFML_VERSION_MAJOR, SFML_VERSION_MINOR, SFML_VERSION_PATCH,
                reinterpret_cast<const char*>(getString(kGlRenderer)), reinterpret_cast<const char*>(getString(kGlVersion)),
                path == "sprites" ? "one sf::Sprite and window.draw() per sprite"
                                  : "one sf::VertexArray of quads from sf::Transformable, one window.draw()");
    std::fflush(stdout);

    Scene scene{window, texture, finish};
    auto measure = [&](int n) {
        return path == "sprites" ? scene.withSprites(n, options.stepSeconds) : scene.withVertices(n, options.stepSeconds);
    };
    if (!mode.run(measure)) peers::report(name, peers::spritesAt60(options, measure));
    return 0;
}
