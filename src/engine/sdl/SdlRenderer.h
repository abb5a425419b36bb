#pragma once
// The renderer on SDL2: a window, or an offscreen target for headless runs. The design area is
// scaled uniformly to fit the target, centred, with black bars (show-all). Textures come from
// the texture cache's entries on first use, from the picture set that suits the target's pixels
// per design point; a missing picture draws as a magenta-and-white checker.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureSet.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/GlContext.h"
#include "engine/sdl/KeptFrame.h"
#include "engine/sdl/WindowFullscreen.h"
#include "engine/stage/Application.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class GlesRenderer;
class Log;
class GlThread;

class SdlRenderer final : public Renderer {
public:
    // Each is given the log it tells of its making and of its own failures in; it must outlive
    // the renderer. What it finds of a stage's pictures (a file that will not load, the set it
    // draws them from) goes to that stage's log, and so do a screenshot's problems.
    // A resizable window, hidden until show(); null (and a log line) when SDL cannot make one.
    // It draws through the engine's own GL path where a GL context can be had, else through an
    // SDL renderer (TOVALUNE_RENDERER=sdl asks for that); the log says which, once.
    static std::unique_ptr<SdlRenderer> createWindow(Log& log, const std::string& title, int width, int height,
                                                     const SurfaceAttributes& attributes = {});
    // Offscreen: SDL's offscreen video driver with the engine's GL path, else SDL's GLES2
    // renderer, else the software one. With SDL_RENDER_DRIVER=software it goes straight to the
    // software renderer; with TOVALUNE_RENDERER=sdl it leaves out the engine's GL path.
    static std::unique_ptr<SdlRenderer> createOffscreen(Log& log, int width, int height);
    // The software renderer on a memory surface: needs no display and no video driver.
    static std::unique_ptr<SdlRenderer> createSoftware(Log& log, int width, int height);
    // Offscreen on SDL's GLES2 renderer only; null when it is not available.
    static std::unique_ptr<SdlRenderer> createOffscreenGles2(Log& log, int width, int height);
    // Offscreen on the engine's own GL path only (a surfaceless or pbuffer context from Mesa).
    static std::unique_ptr<SdlRenderer> createOffscreenGl(Log& log, int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Affine designToTarget() const override;
    void render(const DrawList& list, const TextureCache& textures, float fade) override;
    // The design area as the target shows it, without the bars: 800 x 480 at one pixel per point.
    bool screenshot(const std::string& path) override;
    bool keepsTextures() const override { return true; }
    void waitForDrawing() const override { waitForGl(); }
    bool hasTexture(const TextureCache& textures, TextureId id) const override;
    std::unique_ptr<DecodedPicture> decode(const TextureCache& textures, const TextureInfo& info) const override;
    void adopt(const TextureCache& textures, TextureId id, std::unique_ptr<DecodedPicture> picture) override;
    void dropTextures() override;

    // The area the game is designed for, in design points (800 x 480 unless told otherwise).
    void setDesign(Size design) { _design = design; }
    Size design() const { return _design; }
    // Pixels of the render target (a window's drawable may have more pixels than its size).
    void outputSize(int& width, int& height) const;
    // Window coordinates (mouse and touch positions) to design points, through the letterbox.
    Vec2 windowToDesign(Vec2 windowPoint) const;
    // A finger position (0..1 of the window) to design points.
    Vec2 normalizedToDesign(Vec2 fraction) const;
    // The set the textures come from; a change of size that crosses kTwiceSetFrom changes it at
    // the next frame, which draws every picture from the new set.
    PictureSet pictureSet() const { return _set; }
    // The SDL render driver in use: "opengles2", "opengl", "software" ..., or "gl" for the
    // engine's own GL path.
    std::string driverName() const;
    // Draw calls the last frame took (on an SDL renderer: the draw list's batches).
    size_t drawCalls() const override;
    // Returns when the frames handed over so far are drawn and shown. The engine's GL path
    // draws on a thread of its own while the next frame is made; SDL's renderers have drawn a
    // frame by the time render() returns.
    void finishFrames();
    // Atlas pages with pictures on them, and the rows of their textures together (the engine's
    // GL path; 0 elsewhere).
    size_t atlasPages() const;
    int atlasRows() const;
    // The engine's GL path draws a picture with much transparent area as a polygon round what
    // shows (the same pixels, fewer filled); off, every picture goes whole, to compare.
    void setTrimming(bool on);
    // Quads the last frame drew as such a polygon (0 off the engine's GL path).
    size_t trimmedQuads() const;
    // What the engine's GL path draws with ("OpenGL ES 3.2 Mesa ... on llvmpipe"); empty on
    // SDL's renderers.
    const std::string& glDescription() const { return _glDescription; }
    void setTitle(const std::string& title);
    void show();
    SDL_Window* window() const { return _window; }
    // The window's full screen (createWindow's only: offscreen targets have none).
    WindowFullscreen& fullscreen() { return _fullscreen; }
    const WindowFullscreen& fullscreen() const { return _fullscreen; }
    // SDL's renderer; null on the engine's own GL path.
    SDL_Renderer* sdlRenderer() const { return _renderer; }
    // The texture of a cache entry, loaded on first use (SDL renderers only).
    SDL_Texture* texture(const TextureCache& textures, TextureId id);
    // Reads back what the last render() drew on the target, whole (for tests): ARGB8888.
    SDL_Surface* readTarget();
    // Whether the software renderer on a memory surface starts a frame from the kept pixels of
    // an earlier one where the frame begins the same (KeptFrame); on unless turned off.
    void setReusesFrames(bool on);
    // Quads of the last frame that came from kept pixels rather than being drawn.
    size_t reusedQuads() const { return _reusedQuads; }

    // What the software renderer knows of a texture's pixels, to draw it the cheap way.
    struct TextureLook {
        bool opaque = false;   // no pixel lets anything through: copied without blending
        bool uniform = false;  // every pixel alike (colour below): drawn as a filled rectangle
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

private:
    explicit SdlRenderer(Log& log);
    // Puts the engine's GL path on the window; false when no context or program can be made.
    bool startGl();
    // Lets the GL renderer and its thread go (the context stays for the caller to destroy).
    void stopGl();
    // The pixels of a cache entry as read from its file, or the placeholder's.
    SDL_Surface* pictureSurface(const TextureCache& textures, TextureId id) const;
    // The same as a call to make later, which touches no cache (so another thread may make
    // it): the reason the file could not be read goes to `problem`, for the caller to tell.
    std::function<SDL_Surface*(std::string& problem)> pictureReader(const TextureCache& textures, TextureId id) const;
    static void warnPictureProblem(Log& log, const TextureInfo& info, const std::string& problem);
    void renderGl(const DrawList& list, const TextureCache& textures, float fade);
    // Waits until the GL thread has nothing in hand: its renderer and the frame it draws are
    // free to read and change.
    void waitForGl() const;
    // On the GL thread: the frame handed over last drawn into the window's back buffer.
    void drawGl();
    SDL_Surface* readTargetGl();
    bool screenshotGl(const std::string& path);
    // With `remap`, the list goes into a screenshot's target: its vertices moved by `remap`, and
    // the design area where `shotDesign` puts it.
    bool drawList(const DrawList& list, const TextureCache& textures, float fade, const Affine* remap = nullptr,
                  const Affine& shotDesign = {});
    // The software renderer's way with a batch: every quad that is a rectangle in one colour
    // becomes a copy (turned or mirrored when it is) or a fill, which SDL does far faster than
    // its triangles; the other quads go as geometry, in runs, in their order. Quads outside
    // `area` are left out.
    bool drawQuads(SDL_Texture* texture, TextureId id, Blend blend, const Vertex* quads, size_t count, const int* indices,
                   const SDL_Rect& area);
    // Takes the set that suits the target's size now; on a change drops every texture (they come
    // again from the new set as they are drawn) and says so once in `log`.
    void choosePictureSet(Log& log);
    // Where a screenshot's problems go: the log of the stage whose frame it shows.
    Log& shotLog() const;
    // Drops the textures of entries that are gone: all of them for a new cache generation,
    // the released ones after a release.
    void syncTextures(const TextureCache& textures);
    // The texture of `id` made of `surface` (which it frees), or of the placeholder when that is
    // null. `look` is what the software renderer's surface shows, when already known.
    SDL_Texture* makeTexture(const TextureCache& textures, TextureId id, SDL_Surface* surface, const TextureLook* look = nullptr);

    Log& _log;
    SDL_Window* _window = nullptr;
    WindowFullscreen _fullscreen;
    SDL_Renderer* _renderer = nullptr;
    GlContext _glContext;
    std::unique_ptr<GlesRenderer> _gl;    // the engine's own GL path, when it draws
    std::unique_ptr<GlThread> _glThread;  // where it draws, holding the context
    DrawList _glList;                     // the frame it draws, kept for screenshots
    int _glWidth = 0, _glHeight = 0;      // of the framebuffer then
    Rect _glArea;                         // the design area on it
    std::string _glDescription;
    SDL_Surface* _surface = nullptr;  // the software renderer's target, when there is no window
    bool _ownsVideo = false;          // started SDL's video subsystem, so stops it
    Size _design = {800, 480};
    bool _software = false;            // SDL's software renderer: quads go as copies where they can
    bool _drawingOnSurface = false;    // this frame goes into _surface, whose pixels are at hand
    void (*_finishFrame)() = nullptr;  // glFinish, called after each frame offscreen
    // Read by decode() on the preloader's worker; changed only on the main thread.
    std::atomic<PictureSet> _set{PictureSet::Single};
    std::vector<SDL_Texture*> _textures;
    std::vector<TextureLook> _looks;  // beside _textures, on the software renderer
    std::vector<bool> _blendsHere;    // beside _textures on the software renderer: streaming, blended here
    uint64_t _generation = 0;
    uint64_t _releases = 0;
    // The last frame, drawn again into an 800 x 480 target for screenshots.
    const DrawList* _lastList = nullptr;
    const TextureCache* _lastTextures = nullptr;
    float _lastFade = 0;
    std::vector<Vertex> _remapped;
    KeptFrame _keptFrame;
    bool _reusesFrames = true;
    size_t _reusedQuads = 0;
    uint64_t _textureChanges = 0;  // every texture made or let go: kept pixels of older ones are stale
};

}  // namespace engine
