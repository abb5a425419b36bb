#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/sdl/GlThread.h"
#include "engine/sdl/GlesRenderer.h"
#include "engine/sdl/PictureFiles.h"
#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SanitizerSupport.h"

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
bool initVideo(Log& log, const char* forcedDriver) {
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (forcedDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed) {
        log.warn("SDL video could not start: %s", SDL_GetError());
        return false;
    }
    return true;
}

// The PNG decoder is set up on the main thread, before a worker may decode; SDL_image sets it
// up the first time and sees it done after.
void initImages() { IMG_Init(IMG_INIT_PNG); }

bool wantsSoftware() {
    const char* forced = std::getenv("SDL_RENDER_DRIVER");
    return forced && std::strcmp(forced, "software") == 0;
}

// TOVALUNE_RENDERER=sdl leaves the engine's own GL path out (to compare, or to get round a driver).
bool wantsEngineGl() {
    const char* forced = std::getenv("TOVALUNE_RENDERER");
    return !wantsSoftware() && !(forced && std::strcmp(forced, "sdl") == 0);
}

// The software renderer draws into ARGB8888. Textures in the same layout take SDL's fast
// blits, the others its generic per-pixel conversion; textures without alpha (XRGB8888) take
// its fast whole-picture-opacity blit when faded, where an alpha channel would need the generic
// one.
constexpr Uint32 kSoftwareFormat = SDL_PIXELFORMAT_ARGB8888, kOpaqueFormat = SDL_PIXELFORMAT_RGB888;

SDL_Surface* converted(SDL_Surface* s, Uint32 format) {
    if (!s || s->format->format == format) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    return c;
}

// `s` as the software renderer draws it best (it frees `s`), and what it shows in `look`:
// whether every pixel is opaque, and whether all are the same.
SDL_Surface* forSoftware(SDL_Surface* s, SdlRenderer::TextureLook& look) {
    look = {};
    if (!s) return nullptr;
    const bool hasAlpha = s->format->Amask || SDL_HasColorKey(s) || s->format->palette;
    s = converted(s, hasAlpha ? kSoftwareFormat : kOpaqueFormat);
    if (!s || s->w <= 0 || s->h <= 0) return s;
    const Uint32 colour = hasAlpha ? 0xffffffff : 0x00ffffff;
    const Uint32 first = *static_cast<const Uint32*>(s->pixels) & colour;
    Uint32 all = 0xffffffff, differ = 0;  // the alpha of every pixel, and which colour bits differ
    for (int y = 0; y < s->h && ((all >> 24) == 0xff || differ == 0); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            all &= row[x] | ~colour;
            differ |= (row[x] & colour) ^ first;
        }
    }
    look.opaque = (all >> 24) == 0xff;
    look.uniform = differ == 0;
    SDL_GetRGBA(first, s->format, &look.r, &look.g, &look.b, &look.a);
    return look.opaque ? converted(s, kOpaqueFormat) : s;
}

// Closer than this, in target pixels, counts as the same place.
constexpr float kSnap = 0.01f;

float nearestWhole(float x) { return std::floor(x + 0.5f); }

// A quad as SDL_RenderCopy or SDL_RenderCopyEx draws it.
struct QuadCopy {
    SDL_Rect source;
    SDL_FRect target;  // whole pixels: SDL's software renderer would cut the fractions off
    double angle = 0;  // degrees clockwise on the target, about the target's centre
    int flip = SDL_FLIP_NONE;
    bool upright() const { return angle == 0 && flip == SDL_FLIP_NONE; }
};

// Whether quad `q` (corners bottom-left, bottom-right, top-left, top-right, in target pixels)
// is a rectangle in one colour showing an upright rectangle of its texture (`w` x `h` texels);
// `c` gets the copy that draws it.
bool asCopy(const Vertex* q, int w, int h, QuadCopy& c) {
    uint32_t rgba[4];
    for (int i = 0; i < 4; ++i) std::memcpy(&rgba[i], &q[i].r, sizeof rgba[i]);
    if (rgba[1] != rgba[0] || rgba[2] != rgba[0] || rgba[3] != rgba[0]) return false;
    if (q[0].u != q[2].u || q[1].u != q[3].u || q[0].v != q[1].v || q[2].v != q[3].v) return false;
    // Along the bottom edge, and up the left one; the fourth corner closes the parallelogram.
    const float ex = q[1].x - q[0].x, ey = q[1].y - q[0].y, fx = q[2].x - q[0].x, fy = q[2].y - q[0].y;
    if (std::fabs(q[0].x + ex + fx - q[3].x) > kSnap || std::fabs(q[0].y + ey + fy - q[3].y) > kSnap) return false;
    const float width = std::hypot(ex, ey), height = std::hypot(fx, fy);
    if (width < kSnap || height < kSnap || std::fabs(ex * fx + ey * fy) > 1e-3f * width * height) return false;

    const float u0 = std::min(q[0].u, q[1].u), u1 = std::max(q[0].u, q[1].u);
    const float v0 = std::min(q[0].v, q[2].v), v1 = std::max(q[0].v, q[2].v);
    c.source.x = int(nearestWhole(u0 * float(w)));
    c.source.y = int(nearestWhole(v0 * float(h)));
    c.source.w = int(nearestWhole(u1 * float(w))) - c.source.x;
    c.source.h = int(nearestWhole(v1 * float(h))) - c.source.y;
    if (c.source.w <= 0 || c.source.h <= 0) return false;

    // Where u grows on the target, and where v grows (down the picture; v0 is the top edge's).
    const bool uBackwards = q[1].u<q[0].u, vUpwards = q[0].v> q[2].v;
    const float ux = uBackwards ? -ex : ex, uy = uBackwards ? -ey : ey;
    const float vx = vUpwards ? -fx : fx, vy = vUpwards ? -fy : fy;
    // Mirrored left to right when u grows leftwards, which keeps the turn within a quarter
    // either way; the copy's x axis then points along (ax, ay), its y axis along (-ay, ax)
    // (target y grows downwards), and v must grow along that or the copy is upside down.
    const bool flipX = ux < 0;
    const float ax = flipX ? -ux : ux, ay = flipX ? -uy : uy;
    const bool flipY = vy * ax - vx * ay < 0;
    c.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (std::fabs(ay) <= kSnap && std::fabs(fx) <= kSnap) {
        c.angle = 0;
        const float left = nearestWhole(std::min(q[0].x, q[1].x)), right = nearestWhole(std::max(q[0].x, q[1].x));
        const float top = nearestWhole(std::min(q[0].y, q[2].y)), bottom = nearestWhole(std::max(q[0].y, q[2].y));
        c.target = {left, top, right - left, bottom - top};
    } else {
        c.angle = std::atan2(ay, ax) * 180 / std::numbers::pi;
        const float cx = (q[0].x + q[3].x) / 2, cy = (q[0].y + q[3].y) / 2;
        const float tw = nearestWhole(width), th = nearestWhole(height);
        c.target = {nearestWhole(cx - tw / 2), nearestWhole(cy - th / 2), tw, th};
    }
    return c.target.w > 0 && c.target.h > 0;
}

bool outside(const Vertex* q, const SDL_Rect& area) {
    const float minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    return maxX <= float(area.x) || minX >= float(area.x + area.w) || maxY <= float(area.y) || minY >= float(area.y + area.h);
}

Uint8 times(Uint8 a, Uint8 b) { return Uint8((unsigned(a) * b + 127) / 255); }

uint32_t* pixelRow(SDL_Surface* s, int y) { return reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// Lays colour (r, g, b) at opacity `alpha` over `area` of an ARGB8888 surface, as blending
// does, keeping the surface's own alpha: SIMD rows, several times faster than SDL's blended fill.
void veil(SDL_Surface* s, SDL_Rect area, Uint8 r, Uint8 g, Uint8 b, Uint8 alpha) {
    SDL_Rect whole{0, 0, s->w, s->h};
    if (!SDL_IntersectRect(&area, &whole, &area)) return;
    const uint32_t rgb = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    for (int y = area.y; y < area.y + area.h; ++y) pixels::veil(pixelRow(s, y) + area.x, size_t(area.w), rgb, alpha);
}

// Blends the pixels of `texture` (ARGB8888, streaming, tinted by `mod`) unscaled onto the `to`
// rectangle of `target`, cut to `area`, mirrored as `flip` says (SDL_FLIP_*); `from` is the
// top-left of the texture's rectangle that `to` shows.
void blendCopy(SDL_Surface* target, SDL_Rect to, const SDL_Rect& area, SDL_Texture* texture, SDL_Point from, uint32_t mod,
               int flip) {
    SDL_Rect cut;
    void* pixels = nullptr;
    int pitch = 0;
    if (!SDL_IntersectRect(&to, &area, &cut) || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    const bool mirrored = flip & SDL_FLIP_HORIZONTAL, upsideDown = flip & SDL_FLIP_VERTICAL;
    // Mirrored, the cut's left edge shows the column as far from the rectangle's right edge as
    // the cut's right edge is from the target's.
    const int sx = mirrored ? from.x + (to.x + to.w) - (cut.x + cut.w) : from.x + cut.x - to.x;
    for (int y = 0; y < cut.h; ++y) {
        const int down = cut.y - to.y + y;  // rows into `to`
        const int sy = from.y + (upsideDown ? to.h - 1 - down : down);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(pixels) + sy * pitch);
        uint32_t* onto = pixelRow(target, cut.y + y) + cut.x;
        if (mirrored) pixels::blendMirrored(onto, row + sx, size_t(cut.w), mod);
        else pixels::blend(onto, row + sx, size_t(cut.w), mod);
    }
    SDL_UnlockTexture(texture);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(Log& log, const std::string& title, int width, int height,
                                                       const SurfaceAttributes& a) {
    if (!initVideo(log, nullptr)) return nullptr;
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
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(log));
    r->_ownsVideo = true;
    bool gl = wantsEngineGl();
    if (gl) requestGlesContext();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    r->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags | (gl ? SDL_WINDOW_OPENGL : 0));
    if (!r->_window && gl) {
        // A video driver without GL (SDL's dummy one) makes no GL window at all.
        log.debug("no GL window: %s", SDL_GetError());
        gl = false;
        r->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    }
    if (!r->_window) {
        log.warn("cannot open the window: %s", SDL_GetError());
        return nullptr;
    }
    r->_fullscreen = WindowFullscreen(r->_window);
    if (gl && r->startGl()) return r;
    r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED);
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->_renderer) {
        log.warn("cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    r->_software = r->driverName() == "software";
    log.debug("drawing with SDL's %s renderer", r->driverName().c_str());
    if (!r->_software) keepLoadedLibrariesForLeakCheck();
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreenGles2(Log& log, int width, int height) {
    if (!initVideo(log, "offscreen")) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    initImages();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(log));
    r->_ownsVideo = true;
    // Asked for GLES 2 from the start: a window made for desktop GL would load that driver
    // first, and SDL would unload it again to make the GLES renderer's window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    r->_window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (r->_window) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!r->_renderer || r->driverName() != "opengles2") {
        log.debug("no offscreen GLES2 renderer: %s", SDL_GetError());
        return nullptr;
    }
    // Presenting offscreen swaps nothing, so the GL driver never has to carry out what was
    // queued; Mesa then keeps every frame's commands until something reads the pixels, hundreds
    // of megabytes in a minute. Each frame waits for its own drawing instead.
    r->_finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    keepLoadedLibrariesForLeakCheck();
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreenGl(Log& log, int width, int height) {
    if (!initVideo(log, "offscreen")) return nullptr;
    initImages();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(log));
    r->_ownsVideo = true;
    requestGlesContext();
    r->_window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!r->_window || !r->startGl()) return nullptr;
    // As on SDL's GLES2 renderer offscreen: each frame waits for its drawing.
    r->_finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(Log& log, int width, int height) {
    initImages();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(log));
    r->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kSoftwareFormat);
    if (r->_surface) r->_renderer = SDL_CreateSoftwareRenderer(r->_surface);
    r->_software = true;
    if (!r->_renderer) {
        log.warn("cannot create the software renderer: %s", SDL_GetError());
        return nullptr;
    }
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Log& log, int width, int height) {
    if (wantsEngineGl())
        if (auto gl = createOffscreenGl(log, width, height)) return gl;
    if (!wantsSoftware())
        if (auto gl = createOffscreenGles2(log, width, height)) return gl;
    return createSoftware(log, width, height);
}

SdlRenderer::SdlRenderer(Log& log) : _log(log) {}

SdlRenderer::~SdlRenderer() {
    dropTextures();
    stopGl();
    destroyGlContext(_glContext);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::dropTextures() {
    ++_textureChanges;
    for (SDL_Texture* t : _textures)
        if (t) SDL_DestroyTexture(t);
    _textures.clear();
    _looks.clear();
    _blendsHere.clear();
    if (_gl) {
        waitForGl();
        _gl->dropTextures();
    }
}

std::string SdlRenderer::driverName() const {
    if (_gl) return "gl";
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
    if (_gl) return SDL_GL_GetDrawableSize(_window, &width, &height);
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
                ++_textureChanges;
                if (i < _blendsHere.size()) _blendsHere[i] = false;
            }
    }
}

bool SdlRenderer::hasTexture(const TextureCache& textures, TextureId id) const {
    if (_gl) {
        waitForGl();
        return _gl->hasTexture(textures, id);
    }
    return textures.generation() == _generation && size_t(id) < _textures.size() && _textures[size_t(id)];
}

namespace {
struct SdlDecodedPicture final : DecodedPicture {
    explicit SdlDecodedPicture(SDL_Surface* s) : surface(s) {}
    ~SdlDecodedPicture() override {
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    PictureSet set = PictureSet::Single;  // the set it was read from
    bool looked = false;                  // converted for the software renderer, and `look` filled in
    SdlRenderer::TextureLook look;
};
}  // namespace

std::unique_ptr<DecodedPicture> SdlRenderer::decode(const TextureCache& textures, const TextureInfo& info) const {
    // Called on the preloader's thread, which SDL did not start.
    releaseSdlThreadStateAtExit();
    const PictureSet set = _set;
    std::string problem;
    const Assets& assets = textures.context().assets;
    SDL_Surface* s = info.missing ? nullptr : decodePicture(assets, pictureFile(assets, info, set), problem);
    SdlRenderer::TextureLook look;
    if (_software) s = forSoftware(s, look);
    if (!s) return nullptr;
    auto picture = std::make_unique<SdlDecodedPicture>(s);
    picture->look = look;
    picture->set = set;
    picture->looked = _software;
    return picture;
}

void SdlRenderer::adopt(const TextureCache& textures, TextureId id, std::unique_ptr<DecodedPicture> picture) {
    if (id < 0 || size_t(id) >= textures.count() || !picture) return;
    choosePictureSet(textures.context().log);
    auto& decoded = static_cast<SdlDecodedPicture&>(*picture);
    // Read before the set changed: the texture comes from the new set where it is drawn.
    if (decoded.set != _set) return;
    if (_gl) {
        waitForGl();
        return _gl->adopt(textures, id, std::exchange(decoded.surface, nullptr));
    }
    syncTextures(textures);
    if (_textures.size() <= size_t(id)) _textures.resize(size_t(id) + 1, nullptr);
    if (_textures[size_t(id)]) return;
    SDL_Surface* s = std::exchange(decoded.surface, nullptr);
    makeTexture(textures, id, s, decoded.looked ? &decoded.look : nullptr);
}

SDL_Texture* SdlRenderer::texture(const TextureCache& textures, TextureId id) {
    if (id < 0 || size_t(id) >= textures.count()) return nullptr;
    syncTextures(textures);
    if (_textures.size() <= size_t(id)) _textures.resize(size_t(id) + 1, nullptr);
    if (_textures[size_t(id)]) return _textures[size_t(id)];
    return makeTexture(textures, id, pictureSurface(textures, id));
}

SDL_Surface* SdlRenderer::pictureSurface(const TextureCache& textures, TextureId id) const {
    std::string problem;
    SDL_Surface* s = pictureReader(textures, id)(problem);
    if (!problem.empty()) warnPictureProblem(textures.context().log, textures.info(id), problem);
    return s;
}

std::function<SDL_Surface*(std::string&)> SdlRenderer::pictureReader(const TextureCache& textures, TextureId id) const {
    const TextureInfo& info = textures.info(id);
    // The reader may run on the GL thread after its stage is gone, so it keeps its own copy of
    // the asset root rather than a reference into the stage.
    const Assets& assets = textures.context().assets;
    return [assets, file = info.missing ? std::string() : pictureFile(assets, info, _set), w = info.width,
            h = info.height](std::string& problem) {
        SDL_Surface* s = file.empty() ? nullptr : decodePicture(assets, file, problem);
        return s ? s : checker(w, h);
    };
}

void SdlRenderer::warnPictureProblem(Log& log, const TextureInfo& info, const std::string& problem) {
    log.warnOnce(std::string("picture-load:").append(info.path), "picture \"%s\" %s", info.path.data(), problem.c_str());
}

SDL_Texture* SdlRenderer::makeTexture(const TextureCache& textures, TextureId id, SDL_Surface* s, const TextureLook* look) {
    const TextureInfo& info = textures.info(id);
    ++_textureChanges;
    if (!s) {
        s = checker(info.width, info.height);
        look = nullptr;
    }
    if (_software) {
        if (_looks.size() < _textures.size()) _looks.resize(_textures.size());
        if (look) _looks[size_t(id)] = *look;
        else s = forSoftware(s, _looks[size_t(id)]);
    }
    SDL_Texture* t = nullptr;
    if (s && _software && s->format->format == kSoftwareFormat && !_looks[size_t(id)].opaque) {
        // The software renderer blends its unscaled blended copies itself: a streaming texture
        // lends its pixels without a copy.
        t = SDL_CreateTexture(_renderer, kSoftwareFormat, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) == 0) {
            if (_blendsHere.size() < _textures.size()) _blendsHere.resize(_textures.size(), false);
            _blendsHere[size_t(id)] = true;
        }
    } else if (s) {
        t = SDL_CreateTextureFromSurface(_renderer, s);
    }
    if (s) SDL_FreeSurface(s);
    if (!t) {
        textures.context().log.warnOnce(std::string("texture:").append(info.path), "cannot make a texture of \"%s\": %s",
                                        info.path.data(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    _textures[size_t(id)] = t;
    return t;
}

bool SdlRenderer::drawList(const DrawList& list, const TextureCache& textures, float fade, const Affine* remap,
                           const Affine& shotDesign) {
    // The design area in target pixels: nothing is drawn into the bars.
    Affine toTarget = remap ? shotDesign : designToTarget();
    Rect area = toTarget.bounds({0, 0, _design.width, _design.height});
    SDL_Rect clip{int(std::lround(area.x)), int(std::lround(area.y)), int(std::lround(area.width)),
                  int(std::lround(area.height))};
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(_renderer, &targetW, &targetH);
    if (_surface && !remap) targetW = _surface->w, targetH = _surface->h;

    // The software renderer's own memory surface, not a screenshot's target texture.
    _drawingOnSurface = _surface && !remap;
    // There the start of the frame may come from the kept pixels of an earlier one.
    const bool reuse = _drawingOnSurface && _reusesFrames;
    auto setting = [&] { return KeptFrame::Setting{_textureChanges, targetW, targetH, clip.x, clip.y, clip.w, clip.h}; };
    const KeptFrame::Plan plan = reuse ? _keptFrame.plan(list, setting()) : KeptFrame::Plan{};
    _reusedQuads = plan.restored;
    if (plan.restored > 0) {
        SDL_RenderFlush(_renderer);
        _keptFrame.restore(_surface);
    } else {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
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
    // The quads from `first` up to `end`, batch by batch.
    auto drawQuadRange = [&](size_t first, size_t end) {
        for (const Batch& b : list.batches()) {
            const size_t from = std::max<size_t>(b.firstIndex / 6, first),
                         to = std::min<size_t>((b.firstIndex + b.indexCount) / 6, end);
            if (from >= to) continue;
            SDL_Texture* t = texture(textures, b.texture);
            if (!t) continue;
            // Every quad's indices follow one pattern: a run of quads goes with its own vertices
            // only and the first indices, so SDL checks no more.
            const Vertex* quads = vertices + from * 4;
            const size_t quadCount = to - from;
            if (_software) {
                ok = drawQuads(t, b.texture, b.blend, quads, quadCount, list.indices(), clip) && ok;
                continue;
            }
            SDL_SetTextureBlendMode(t, sdlBlend(b.blend));
            if (SDL_RenderGeometry(_renderer, t, reinterpret_cast<const SDL_Vertex*>(quads), int(quadCount * 4), list.indices(),
                                   int(quadCount * 6)) != 0) {
                _log.warnOnce("geometry", "drawing failed: %s", SDL_GetError());
                ok = false;
            }
        }
    };
    const size_t total = list.quadCount();
    if (plan.keepAt > 0) {
        drawQuadRange(plan.restored, plan.keepAt);
        SDL_RenderFlush(_renderer);
        _keptFrame.keep(_surface, list, plan.keepAt, setting());
    }
    drawQuadRange(std::max(plan.restored, plan.keepAt), total);
    // Drawn no further than the kept pixels and not faded: the next frame that begins alike
    // finds them on the surface as they are.
    const bool endsAtKept = std::max(plan.restored, plan.keepAt) == total && !(fade > 0);
    if (reuse) _keptFrame.drew(list, setting(), endsAtKept);
    if (fade > 0 && _drawingOnSurface) {
        SDL_RenderFlush(_renderer);
        veil(_surface, clip, 0, 0, 0, Uint8(std::lround(clamp01(fade) * 255)));
    } else if (fade > 0) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, Uint8(std::lround(clamp01(fade) * 255)));
        SDL_RenderFillRect(_renderer, &clip);
    }
    if (clipped) SDL_RenderSetClipRect(_renderer, nullptr);
    return ok;
}

bool SdlRenderer::drawQuads(SDL_Texture* t, TextureId id, Blend blend, const Vertex* quads, size_t count, const int* indices,
                            const SDL_Rect& area) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    const TextureLook look = size_t(id) < _looks.size() ? _looks[size_t(id)] : TextureLook{};
    const SDL_BlendMode blended = sdlBlend(blend);
    bool ok = true;
    size_t runStart = 0, runLength = 0;  // consecutive quads waiting to go as geometry
    auto flush = [&] {
        if (runLength == 0) return;
        SDL_SetTextureBlendMode(t, blended);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        if (SDL_RenderGeometry(_renderer, t, reinterpret_cast<const SDL_Vertex*>(quads + 4 * runStart), int(runLength * 4),
                               indices, int(runLength * 6)) != 0) {
            _log.warnOnce("geometry", "drawing failed: %s", SDL_GetError());
            ok = false;
        }
        runLength = 0;
    };
    // The pixels of an unturned (perhaps mirrored), blended copy at its own size onto the
    // surface, which is blended here rather than by SDL. SDL mirrors such a copy texel for texel
    // and blends it as an upright one, so the pixels are the same.
    auto blendsHere = [&](const QuadCopy& c) {
        if (!_drawingOnSurface || blend != Blend::Normal || c.angle != 0 || size_t(id) >= _blendsHere.size()) return false;
        return _blendsHere[size_t(id)] && c.source.w == int(c.target.w) && c.source.h == int(c.target.h);
    };
    for (size_t i = 0; i < count; ++i) {
        const Vertex* q = quads + 4 * i;
        if (outside(q, area)) {
            flush();
            continue;
        }
        QuadCopy c;
        if (!asCopy(q, w, h, c)) {
            if (runLength == 0) runStart = i;
            ++runLength;
            continue;
        }
        flush();
        const Vertex& v = q[0];
        if (v.a == 0) continue;  // adds nothing, blended or added
        int failed = 0;
        if (look.uniform && c.upright() && blend == Blend::Normal && _drawingOnSurface) {
            // A picture of one colour (a dimming veil) is laid straight onto the target's pixels,
            // once SDL has drawn what lies under it.
            SDL_RenderFlush(_renderer);
            SDL_Rect r{int(c.target.x), int(c.target.y), int(c.target.w), int(c.target.h)};
            if (SDL_IntersectRect(&r, &area, &r))
                veil(_surface, r, times(look.r, v.r), times(look.g, v.g), times(look.b, v.b), times(look.a, v.a));
        } else if (blendsHere(c)) {
            // Blended at its own size: SIMD rows onto the target's pixels, after what lies under it.
            SDL_RenderFlush(_renderer);
            const SDL_Rect to{int(c.target.x), int(c.target.y), int(c.target.w), int(c.target.h)};
            const uint32_t mod = uint32_t(v.a) << 24 | uint32_t(v.r) << 16 | uint32_t(v.g) << 8 | v.b;
            blendCopy(_surface, to, area, t, {c.source.x, c.source.y}, mod, c.flip);
        } else {
            // An opaque picture drawn upright at full opacity covers what is under it: no blending.
            const bool covers = look.opaque && v.a == 255 && blend == Blend::Normal && c.upright();
            SDL_SetTextureBlendMode(t, covers ? SDL_BLENDMODE_NONE : blended);
            SDL_SetTextureColorMod(t, v.r, v.g, v.b);
            SDL_SetTextureAlphaMod(t, v.a);
            // Turned and mirrored copies sample the nearest texel, as SDL's triangles do: its
            // smoothed turn blends in the black of transparent texels, a dark rim round soft edges.
            SDL_SetTextureScaleMode(t, c.upright() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            failed = c.upright()
                         ? SDL_RenderCopyF(_renderer, t, &c.source, &c.target)
                         : SDL_RenderCopyExF(_renderer, t, &c.source, &c.target, c.angle, nullptr, SDL_RendererFlip(c.flip));
        }
        if (failed) {
            _log.warnOnce("copy", "drawing failed: %s", SDL_GetError());
            ok = false;
        }
    }
    flush();
    return ok;
}

void SdlRenderer::choosePictureSet(Log& log) {
    const float pixelsPerPoint = designToTarget().a;
    const PictureSet chosen = pictureSetFor(pixelsPerPoint);
    if (chosen == _set) return;
    _set = chosen;
    dropTextures();
    log.debug("pictures: %s, at %.2f pixels per design point", describe(chosen), double(pixelsPerPoint));
}

void SdlRenderer::render(const DrawList& list, const TextureCache& textures, float fade) {
    choosePictureSet(textures.context().log);
    if (_gl) return renderGl(list, textures, fade);
    syncTextures(textures);
    _lastList = &list;
    _lastTextures = &textures;
    _lastFade = fade;
    drawList(list, textures, fade, nullptr);
    SDL_RenderPresent(_renderer);
    if (_finishFrame) _finishFrame();
}

void SdlRenderer::setReusesFrames(bool on) {
    _reusesFrames = on;
    if (!on) _keptFrame.forget();
}

SDL_Surface* SdlRenderer::readTarget() {
    if (_gl) return readTargetGl();
    int w = 0, h = 0;
    outputSize(w, h);
    // A memory surface still holds what the last frame drew; other targets are drawn again.
    if (_lastList && !_surface) drawList(*_lastList, *_lastTextures, _lastFade, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

Log& SdlRenderer::shotLog() const { return _lastTextures ? _lastTextures->context().log : _log; }

bool SdlRenderer::screenshot(const std::string& path) {
    if (_gl) return screenshotGl(path);
    // The last frame again, moved from the target to a picture of the design area alone, at the
    // target's pixels per point (taken before switching targets: SDL reports the target
    // texture's size as the output size then).
    const Rect area = designToTarget().bounds({0, 0, _design.width, _design.height});
    const int w = int(std::lround(area.width)), h = int(std::lround(area.height));
    const Affine remap{1, 0, 0, 1, -area.x, -area.y};
    const Affine shotDesign = remap * designToTarget();
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target || SDL_SetRenderTarget(_renderer, target) != 0) {
        shotLog().warn("cannot take a screenshot: %s", SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return false;
    }
    if (_lastList) {
        drawList(*_lastList, *_lastTextures, _lastFade, &remap, shotDesign);
    } else {
        // Nothing drawn yet: the design area is black.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = pixels && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    if (ok && IMG_SavePNG(pixels, path.c_str()) != 0) {
        shotLog().warn("cannot write screenshot \"%s\": %s", path.c_str(), IMG_GetError());
        ok = false;
    }
    if (pixels) SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace engine
