// SdlRenderer on the engine's own GL path: the context on the window, frames, read-backs.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/GlesRenderer.h"
#include "engine/sdl/SanitizerSupport.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace {

// RGBA bytes, top row first, as an SDL surface in `format` (null when SDL cannot convert).
SDL_Surface* surfaceOf(std::vector<uint8_t>& rgba, int w, int h, Uint32 format) {
    if (rgba.empty()) return nullptr;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* s = view ? SDL_ConvertSurfaceFormat(view, format, 0) : nullptr;
    if (view) SDL_FreeSurface(view);
    return s;
}

}  // namespace

bool SdlRenderer::startGl() {
    _glContext = createGlContext(_window);
    if (_glContext.context) _gl = GlesRenderer::create(_glContext.desktop);
    if (!_gl) {
        log("no GL context for the engine's drawing: %s", SDL_GetError());
        destroyGlContext(_glContext);
        return false;
    }
    log("drawing with %s", _gl->description().c_str());
    keepLoadedLibrariesForLeakCheck();
    return true;
}

size_t SdlRenderer::drawCalls() const {
    if (_gl) return _gl->drawCalls();
    return _lastList ? _lastList->batches().size() : 0;
}

void SdlRenderer::renderGl(const DrawList& list, const TextureCache& textures, float fade) {
    _lastList = &list;
    _lastTextures = &textures;
    _lastFade = fade;
    drawGl();
    SDL_GL_SwapWindow(_window);
    if (_finishFrame) _finishFrame();
}

void SdlRenderer::drawGl() {
    static const DrawList kEmpty;
    const TextureCache& textures = _lastTextures ? *_lastTextures : TextureCache::shared();
    GlesRenderer::Frame frame;
    outputSize(frame.width, frame.height);
    frame.area = designToTarget().bounds({0, 0, _design.width, _design.height});
    frame.fade = _lastFade;
    _gl->draw(_lastList ? *_lastList : kEmpty, textures, frame,
              [&](TextureId id) { return pictureSurface(textures, id); });
}

SDL_Surface* SdlRenderer::readTargetGl() {
    int w = 0, h = 0;
    outputSize(w, h);
    drawGl();  // after a swap the back buffer's pixels are undefined: the last frame again
    std::vector<uint8_t> rgba = _gl->readPixels(w, h);
    return surfaceOf(rgba, w, h, SDL_PIXELFORMAT_ARGB8888);
}

bool SdlRenderer::screenshotGl(const std::string& path) {
    static const DrawList kEmpty;
    const TextureCache& textures = _lastTextures ? *_lastTextures : TextureCache::shared();
    // The design area alone, at the target's pixels per point.
    const Rect area = designToTarget().bounds({0, 0, _design.width, _design.height});
    GlesRenderer::Frame frame;
    frame.width = int(std::lround(area.width));
    frame.height = int(std::lround(area.height));
    frame.area = {0, 0, float(frame.width), float(frame.height)};
    frame.fade = _lastFade;
    frame.remap = Affine{1, 0, 0, 1, -area.x, -area.y};
    std::vector<uint8_t> rgba = _gl->drawToImage(_lastList ? *_lastList : kEmpty, textures, frame,
                                                 [&](TextureId id) { return pictureSurface(textures, id); });
    SDL_Surface* pixels = surfaceOf(rgba, frame.width, frame.height, SDL_PIXELFORMAT_RGB24);
    if (!pixels) {
        log("cannot take a screenshot: %s", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!ok) log("cannot write screenshot \"%s\": %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace engine
