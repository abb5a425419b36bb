#pragma once
// Gets pictures ready before the scene that shows them is built: a worker thread reads and
// decodes their files, and the main thread turns what is decoded into textures a few at a
// time, so the frame that builds the scene has nothing left to load. The prepared pictures
// are kept for the scene that begins next (TextureCache::keepForNextScene).
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Assets;
struct Context;

class Preloader {
public:
    // `sources` are game paths of pictures (".png") or of folders, whose pictures and
    // subfolders' pictures are all taken. With no renderer, or one that keeps no textures,
    // there is nothing to do (and nothing is read). The pictures go into the context's
    // texture cache; where its decodeInSteps is set (a browser page built without threads),
    // they are decoded in step() instead, within its budget.
    Preloader(Context& context, const std::vector<std::string>& sources, Renderer* renderer);
    // Stops the worker and waits for it; what it decoded and nobody took is dropped.
    ~Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    // Once a frame on the main thread, for at most about `budgetSeconds` of its own work (after
    // waiting for the renderer to draw the frames handed to it): enters a few more pictures in
    // the texture cache for the worker, and turns decoded ones into textures, one at least.
    void step(double budgetSeconds);
    // Every picture has its texture (or will show its placeholder).
    bool done() const { return _ready == _paths.size(); }
    size_t total() const { return _paths.size(); }
    size_t ready() const { return _ready; }

    // The pictures of a folder under the asset root and all its subfolders, sorted.
    static std::vector<std::string> picturesIn(const Assets& assets, const std::string& folder);

private:
    void work();
    // Decodes waiting pictures into textures on the calling thread until `spent` says the
    // budget is used.
    template <class Spent>
    void decodeHere(const Spent& spent);

    // Pictures entered in the cache per frame at most: each costs a file header read.
    static constexpr size_t kEntriesPerStep = 8;

    Context& _context;
    Renderer* _renderer = nullptr;
    std::vector<std::string> _paths;
    size_t _entered = 0;
    size_t _ready = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::pair<TextureId, TextureInfo>> _toDecode;
    std::deque<std::pair<TextureId, std::unique_ptr<DecodedPicture>>> _decoded;
    bool _allEntered = false;
    bool _stop = false;
    std::thread _worker;
};

}  // namespace engine
