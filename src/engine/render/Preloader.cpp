#include "engine/render/Preloader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Context.h"

namespace engine {
namespace {
bool isPicture(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0; }
}  // namespace

Preloader::Preloader(Context& context, const std::vector<std::string>& sources, Renderer* renderer)
    : _context(context), _renderer(renderer) {
    if (!renderer || !renderer->keepsTextures()) return;
    for (const std::string& s : sources) {
        if (isPicture(s)) _paths.push_back(s);
        else
            for (std::string& p : picturesIn(context.assets, s)) _paths.push_back(std::move(p));
    }
    if (!_paths.empty() && !context.decodeInSteps) _worker = std::thread([this] { work(); });
}

Preloader::~Preloader() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

void Preloader::work() {
    for (;;) {
        std::pair<TextureId, TextureInfo> next;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_toDecode.empty() || _allEntered; });
            if (_stop || _toDecode.empty()) return;
            next = std::move(_toDecode.front());
            _toDecode.pop_front();
        }
        std::unique_ptr<DecodedPicture> picture = _renderer->decode(*_context.textures, next.second);
        std::lock_guard lock(_mutex);
        _decoded.emplace_back(next.first, std::move(picture));
    }
}

void Preloader::step(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    if (done()) return;
    // The budget is this step's own work: the renderer may still be drawing the last frame, and
    // a frame waits for that in any case.
    _renderer->waitForDrawing();
    const auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds; };
    TextureCache& cache = *_context.textures;
    for (size_t n = 0; n < kEntriesPerStep && _entered < _paths.size() && (n == 0 || !spent()); ++n) {
        const TextureId id = cache.load(_paths[_entered++]);
        cache.keepForNextScene(id);
        const TextureInfo& info = cache.info(id);
        // A missing picture's placeholder is made where it is drawn; a texture that exists is ready.
        if (info.missing || _renderer->hasTexture(cache, id)) {
            ++_ready;
            continue;
        }
        std::lock_guard lock(_mutex);
        _toDecode.emplace_back(id, info);
    }
    {
        std::lock_guard lock(_mutex);
        _allEntered = _entered == _paths.size();
    }
    if (_context.decodeInSteps) return decodeHere(spent);
    _wake.notify_one();
    // At least one a step, so that preloading goes on however the budget went.
    for (size_t n = 0; !done() && (n == 0 || !spent()); ++n) {
        std::pair<TextureId, std::unique_ptr<DecodedPicture>> next;
        {
            std::lock_guard lock(_mutex);
            if (_decoded.empty()) return;
            next = std::move(_decoded.front());
            _decoded.pop_front();
        }
        // A picture that would not decode gets its placeholder where it is first drawn.
        if (next.second) _renderer->adopt(cache, next.first, std::move(next.second));
        ++_ready;
    }
}

template <class Spent>
void Preloader::decodeHere(const Spent& spent) {
    // At least one a step, so that loading goes on however short the budget.
    TextureCache& cache = *_context.textures;
    while (!_toDecode.empty()) {
        auto [id, info] = std::move(_toDecode.front());
        _toDecode.pop_front();
        // A picture that would not decode gets its placeholder where it is first drawn.
        if (auto picture = _renderer->decode(cache, info)) _renderer->adopt(cache, id, std::move(picture));
        ++_ready;
        if (spent()) break;
    }
}

std::vector<std::string> Preloader::picturesIn(const Assets& assets, const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path root(assets.root());
    for (std::filesystem::recursive_directory_iterator it(assets.path(folder), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isPicture(it->path().string()))
            out.push_back(it->path().lexically_relative(root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
