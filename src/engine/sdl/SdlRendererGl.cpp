// SdlRenderer on the engine's own GL path: the context on the window, frames, read-backs. The
// GL work runs on a thread of its own (GlThread), which holds the context: the main thread
// hands a frame over (a copy of its draw list, and the pictures it needs read from their files)
// and makes the next one while that is drawn. Everything of the GL renderer is touched from the
// main thread only while the GL thread has nothing in hand.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/sdl/GlThread.h"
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
    if (_glContext.context) {
        // The context moves over to the GL thread, which makes it current there for good.
        SDL_GL_MakeCurrent(_window, nullptr);
        _glThread = std::make_unique<GlThread>();
        _glThread->call([this] {
            SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_glContext.context));
            _gl = GlesRenderer::create(_log, _glContext.desktop);
            if (!_gl) SDL_GL_MakeCurrent(_window, nullptr);
        });
    }
    if (!_gl) {
        _log.debug("no GL context for the engine's drawing: %s", SDL_GetError());
        _glThread.reset();
        destroyGlContext(_glContext);
        return false;
    }
    _glThread->call([this] { _glDescription = _gl->description(); });
    _log.debug("drawing with %s", _glDescription.c_str());
    keepLoadedLibrariesForLeakCheck();
    return true;
}

void SdlRenderer::stopGl() {
    if (!_glThread) return;
    _glThread->call([this] {
        _gl.reset();
        SDL_GL_MakeCurrent(_window, nullptr);
    });
    _glThread.reset();
}

void SdlRenderer::waitForGl() const {
    if (_glThread) _glThread->wait();
}

void SdlRenderer::finishFrames() {
    if (_glThread) return _glThread->wait();
    if (_finishFrame) _finishFrame();
}

size_t SdlRenderer::drawCalls() const {
    if (_gl) {
        waitForGl();
        return _gl->drawCalls();
    }
    return _lastList ? _lastList->batches().size() : 0;
}

size_t SdlRenderer::atlasPages() const {
    if (!_gl) return 0;
    waitForGl();
    return _gl->atlasPages();
}

int SdlRenderer::atlasRows() const {
    if (!_gl) return 0;
    waitForGl();
    return _gl->atlasRows();
}

void SdlRenderer::setTrimming(bool on) {
    if (!_gl) return;
    waitForGl();
    _gl->setTrimming(on);
}

size_t SdlRenderer::trimmedQuads() const {
    if (!_gl) return 0;
    waitForGl();
    return _gl->trimmedQuads();
}

void SdlRenderer::renderGl(const DrawList& list, const TextureCache& textures, float fade) {
    waitForGl();
    _glList.assign(list);
    _lastFade = fade;
    outputSize(_glWidth, _glHeight);
    _glArea = designToTarget().bounds({0, 0, _design.width, _design.height});
    for (const auto& [id, problem] : _gl->takeProblems()) warnPictureProblem(textures.context().log, textures.info(id), problem);
    _gl->prepare(_glList, textures, [&](TextureId id) { return pictureReader(textures, id); });
    _glThread->post([this] {
        drawGl();
        SDL_GL_SwapWindow(_window);
        if (_finishFrame) _finishFrame();
    });
}

void SdlRenderer::drawGl() {
    GlesRenderer::Frame frame;
    frame.width = _glWidth;
    frame.height = _glHeight;
    frame.area = _glArea;
    frame.fade = _lastFade;
    _gl->draw(_glList, frame);
}

SDL_Surface* SdlRenderer::readTargetGl() {
    waitForGl();
    outputSize(_glWidth, _glHeight);
    _glArea = designToTarget().bounds({0, 0, _design.width, _design.height});
    std::vector<uint8_t> rgba;
    // After a swap the back buffer's pixels are undefined: the last frame again.
    _glThread->call([&] {
        drawGl();
        rgba = _gl->readPixels(_glWidth, _glHeight);
    });
    return surfaceOf(rgba, _glWidth, _glHeight, SDL_PIXELFORMAT_ARGB8888);
}

bool SdlRenderer::screenshotGl(const std::string& path) {
    waitForGl();
    // The design area alone, at the target's pixels per point.
    const Rect area = designToTarget().bounds({0, 0, _design.width, _design.height});
    GlesRenderer::Frame frame;
    frame.width = int(std::lround(area.width));
    frame.height = int(std::lround(area.height));
    frame.area = {0, 0, float(frame.width), float(frame.height)};
    frame.fade = _lastFade;
    frame.remap = Affine{1, 0, 0, 1, -area.x, -area.y};
    std::vector<uint8_t> rgba;
    _glThread->call([&] { rgba = _gl->drawToImage(_glList, frame); });
    SDL_Surface* pixels = surfaceOf(rgba, frame.width, frame.height, SDL_PIXELFORMAT_RGB24);
    if (!pixels) {
        _log.debug("cannot take a screenshot: %s", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!ok) _log.debug("cannot write screenshot \"%s\": %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace engine
