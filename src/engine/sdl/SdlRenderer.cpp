#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The draw list hands its vertex array to SDL as it is.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

constexpr int kCheckerSquare = 8;

SDL_BlendMode sdlBlend(Blend b) { return b == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// What a missing picture shows: magenta and white squares over its whole size.
SDL_Surface* checker(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255), white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) row[x] = ((x / kCheckerSquare + y / kCheckerSquare) % 2) ? white : magenta;
    }
    return s;
}

// Video is initialised once per renderer that needs it and shut down with it.
bool initVideo(const char* forcedDriver) {
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (forcedDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed) {
        log("SDL video could not start: %s", SDL_GetError());
        return false;
    }
    return true;
}

// The PNG decoder is set up once on the main thread, before a worker may decode.
void initImages() {
    static const bool done = (IMG_Init(IMG_INIT_PNG), true);
    (void)done;
}

bool wantsSoftware() {
    const char* forced = std::getenv("SDL_RENDER_DRIVER");
    return forced && std::strcmp(forced, "software") == 0;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int width, int height,
                                                       const SurfaceAttributes& a) {
    if (!initVideo(nullptr)) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A touch screen gives fingers; the mouse is handled on its own, so no copies either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    initImages();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->_ownsVideo = true;
    r->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!r->_window) {
        log("cannot open the window: %s", SDL_GetError());
        return nullptr;
    }
    r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED);
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->_renderer) {
        log("cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreenGles2(int width, int height) {
    if (!initVideo("offscreen")) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    initImages();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->_ownsVideo = true;
    r->_window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (r->_window) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!r->_renderer || r->driverName() != "opengles2") {
        log("no offscreen GLES2 renderer: %s", SDL_GetError());
        return nullptr;
    }
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(int width, int height) {
    initImages();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->_surface) r->_renderer = SDL_CreateSoftwareRenderer(r->_surface);
    if (!r->_renderer) {
        log("cannot create the software renderer: %s", SDL_GetError());
        return nullptr;
    }
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (!wantsSoftware())
        if (auto gl = createOffscreenGles2(width, height)) return gl;
    return createSoftware(width, height);
}

SdlRenderer::~SdlRenderer() {
    dropTextures();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::dropTextures() {
    for (SDL_Texture* t : _textures)
        if (t) SDL_DestroyTexture(t);
    _textures.clear();
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info{};
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) return "";
    return info.name;
}

void SdlRenderer::setTitle(const std::string& title) {
    if (_window) SDL_SetWindowTitle(_window, title.c_str());
}

void SdlRenderer::show() {
    if (_window) SDL_ShowWindow(_window);
}

void SdlRenderer::outputSize(int& width, int& height) const {
    if (_surface) {
        width = _surface->w;
        height = _surface->h;
        return;
    }
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) width = height = 0;
}

Affine SdlRenderer::designToTarget() const {
    int w = 0, h = 0;
    outputSize(w, h);
    if (w <= 0 || h <= 0 || _design.width <= 0 || _design.height <= 0) return {};
    float scale = std::min(float(w) / _design.width, float(h) / _design.height);
    float left = (float(w) - _design.width * scale) / 2, top = (float(h) - _design.height * scale) / 2;
    // Design y grows upwards from the bottom edge; pixel y grows downwards from the top.
    return {scale, 0, 0, -scale, left, top + _design.height * scale};
}

Vec2 SdlRenderer::windowToDesign(Vec2 p) const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    outputSize(ow, oh);
    if (_window) SDL_GetWindowSize(_window, &ww, &wh);
    if (ww > 0 && wh > 0) p = {p.x * float(ow) / float(ww), p.y * float(oh) / float(wh)};
    return targetToDesign(p);
}

Vec2 SdlRenderer::normalizedToDesign(Vec2 f) const {
    int ow = 0, oh = 0;
    outputSize(ow, oh);
    return targetToDesign({f.x * float(ow), f.y * float(oh)});
}

void SdlRenderer::syncTextures(const TextureCache& textures) {
    if (textures.generation() != _generation) {
        dropTextures();
        _generation = textures.generation();
        _releases = textures.releases();
    }
    if (textures.releases() != _releases) {
        _releases = textures.releases();
        for (size_t i = 0; i < _textures.size() && i < textures.count(); ++i)
            if (_textures[i] && textures.isReleased(TextureId(i))) {
                SDL_DestroyTexture(_textures[i]);
                _textures[i] = nullptr;
            }
    }
}

bool SdlRenderer::hasTexture(const TextureCache& textures, TextureId id) const {
    return textures.generation() == _generation && size_t(id) < _textures.size() && _textures[size_t(id)];
}

namespace {
struct SdlDecodedPicture final : DecodedPicture {
    explicit SdlDecodedPicture(SDL_Surface* s) : surface(s) {}
    ~SdlDecodedPicture() override {
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
};
}  // namespace

std::unique_ptr<DecodedPicture> SdlRenderer::decode(const TextureInfo& info) const {
    SDL_Surface* s = info.missing ? nullptr : IMG_Load(assetPath(info.path).c_str());
    if (!s) return nullptr;
    return std::make_unique<SdlDecodedPicture>(s);
}

void SdlRenderer::adopt(const TextureCache& textures, TextureId id, std::unique_ptr<DecodedPicture> picture) {
    if (id < 0 || size_t(id) >= textures.count() || !picture) return;
    syncTextures(textures);
    if (_textures.size() <= size_t(id)) _textures.resize(size_t(id) + 1, nullptr);
    if (_textures[size_t(id)]) return;
    auto& decoded = static_cast<SdlDecodedPicture&>(*picture);
    SDL_Surface* s = std::exchange(decoded.surface, nullptr);
    _textures[size_t(id)] = makeTexture(textures.info(id), s);
}

SDL_Texture* SdlRenderer::texture(const TextureCache& textures, TextureId id) {
    if (id < 0 || size_t(id) >= textures.count()) return nullptr;
    syncTextures(textures);
    if (_textures.size() <= size_t(id)) _textures.resize(size_t(id) + 1, nullptr);
    if (_textures[size_t(id)]) return _textures[size_t(id)];
    const TextureInfo& info = textures.info(id);
    SDL_Surface* s = info.missing ? nullptr : IMG_Load(assetPath(info.path).c_str());
    if (!s && !info.missing)
        warnOnce("picture-load:" + info.path, "cannot decode picture \"%s\": %s", info.path.c_str(), IMG_GetError());
    _textures[size_t(id)] = makeTexture(info, s);
    return _textures[size_t(id)];
}

SDL_Texture* SdlRenderer::makeTexture(const TextureInfo& info, SDL_Surface* s) {
    if (!s) s = checker(info.width, info.height);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(_renderer, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!t) {
        warnOnce("texture:" + info.path, "cannot make a texture of \"%s\": %s", info.path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

bool SdlRenderer::drawList(const DrawList& list, const TextureCache& textures, float fade, const Affine* remap) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // The design area in target pixels: nothing is drawn into the bars.
    Affine toTarget = remap ? Affine{1, 0, 0, -1, 0, _design.height} : designToTarget();
    Rect area = toTarget.bounds({0, 0, _design.width, _design.height});
    SDL_Rect clip{int(std::lround(area.x)), int(std::lround(area.y)), int(std::lround(area.width)),
                  int(std::lround(area.height))};
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(_renderer, &targetW, &targetH);
    if (_surface && !remap) targetW = _surface->w, targetH = _surface->h;
    // Only bars need the clip; without them it would just cost the GPU a scissor test.
    const bool clipped = clip.x > 0 || clip.y > 0 || clip.w < targetW || clip.h < targetH;
    if (clipped) SDL_RenderSetClipRect(_renderer, &clip);

    const Vertex* vertices = list.vertices();
    const int count = int(list.vertexCount());
    if (remap) {
        _remapped.assign(vertices, vertices + count);
        for (Vertex& v : _remapped) {
            Vec2 p = remap->apply({v.x, v.y});
            v.x = p.x;
            v.y = p.y;
        }
        vertices = _remapped.data();
    }
    bool ok = true;
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices);
    for (const Batch& b : list.batches()) {
        SDL_Texture* t = texture(textures, b.texture);
        if (!t) continue;
        SDL_SetTextureBlendMode(t, sdlBlend(b.blend));
        if (SDL_RenderGeometry(_renderer, t, sdlVertices, count, list.indices() + b.firstIndex,
                               int(b.indexCount)) != 0) {
            warnOnce("geometry", "drawing failed: %s", SDL_GetError());
            ok = false;
        }
    }
    if (fade > 0) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, Uint8(std::lround(clamp01(fade) * 255)));
        SDL_RenderFillRect(_renderer, &clip);
    }
    if (clipped) SDL_RenderSetClipRect(_renderer, nullptr);
    return ok;
}

void SdlRenderer::render(const DrawList& list, const TextureCache& textures, float fade) {
    syncTextures(textures);
    _lastList = &list;
    _lastTextures = &textures;
    _lastFade = fade;
    drawList(list, textures, fade, nullptr);
    SDL_RenderPresent(_renderer);
}

SDL_Surface* SdlRenderer::readTarget() {
    int w = 0, h = 0;
    outputSize(w, h);
    if (_lastList) drawList(*_lastList, *_lastTextures, _lastFade, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlRenderer::screenshot(const std::string& path) {
    int w = int(std::lround(_design.width)), h = int(std::lround(_design.height));
    // The last frame again, mapped from the target's pixels to the design area's own (taken
    // before switching targets: SDL reports the target texture's size as the output size then).
    Affine remap = Affine{1, 0, 0, -1, 0, _design.height} * designToTarget().inverse();
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target || SDL_SetRenderTarget(_renderer, target) != 0) {
        log("cannot take a screenshot: %s", SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return false;
    }
    static const DrawList kEmpty;
    drawList(_lastList ? *_lastList : kEmpty, _lastTextures ? *_lastTextures : TextureCache::shared(), _lastFade,
             &remap);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = pixels && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    if (ok && IMG_SavePNG(pixels, path.c_str()) != 0) {
        log("cannot write screenshot \"%s\": %s", path.c_str(), IMG_GetError());
        ok = false;
    }
    if (pixels) SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace engine
