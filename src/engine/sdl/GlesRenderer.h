#pragma once
// The engine's own drawing path on OpenGL ES 2.0 (the same calls on WebGL 1 and desktop GL 2.1):
// the frame's vertices streamed into one buffer as the draw list holds them, four a quad, drawn
// with a fixed 16-bit index buffer, one draw call per run of texture and blend mode. Pictures
// up to kAtlasLargest a side share large atlas pages as they load (those of a scene load
// together), so a scene's run of pictures is one run of one texture. The window and its GL
// context belong to SdlRenderer, which hands frames to this.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TrimPolygon.h"
#include "engine/sdl/GlFunctions.h"
#include "engine/sdl/GlStream.h"

namespace engine {

class Log;

class GlesRenderer {
public:
    // Reads a picture's pixels (a placeholder when they cannot be had, with the reason in
    // `problem`), for this to own. Made where prepare() runs and called where draw() runs, one
    // picture at a time, so a scene's pictures are never all decoded at once; it touches no cache.
    using PictureReader = std::function<SDL_Surface*(std::string& problem)>;
    using PictureSource = std::function<PictureReader(TextureId)>;
    // On the current context; null, with the reason in the log, when it cannot draw there.
    // Set-up problems, and later ones, are told in `log`, which outlives the renderer.
    static std::unique_ptr<GlesRenderer> create(Log& log, bool desktopGl);
    ~GlesRenderer();
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    struct Frame {
        int width = 0, height = 0;  // of the framebuffer drawn into
        Rect area;                  // the design area on it, in its pixels (y down); black outside
        float fade = 0;             // black over the design area, 0..1
        Affine remap;               // the list's vertex positions to the framebuffer's pixels
    };

    // The calls below that make no GL call may run on another thread than the GL ones (the one
    // that owns the texture cache), but never at the same time as one of them.

    // No GL call: takes from the cache what the next draw() needs: the textures to let go, and
    // how to read the pixels of the pictures `list` shows that have no texture yet.
    void prepare(const DrawList& list, const TextureCache& textures, const PictureSource& source);
    // Clears and draws the list into the bound framebuffer, with the textures prepare() saw.
    void draw(const DrawList& list, const Frame& frame);
    // The list drawn into a new `width` x `height` image, its design area mapped onto the whole
    // image by `remap`; RGBA, top row first. Empty when it cannot be done.
    std::vector<uint8_t> drawToImage(const DrawList& list, const Frame& frame);
    // What the bound framebuffer shows, RGBA, top row first.
    std::vector<uint8_t> readPixels(int width, int height);
    // Waits until the GL work given so far is done.
    void finish() { _gl.Finish(); }

    // No GL call: has a texture of `id`, or its pixels to make one of at the next draw().
    bool hasTexture(const TextureCache& textures, TextureId id) const;
    // No GL call: the texture of `id` is made of `surface` (which it frees) at the next draw().
    void adopt(const TextureCache& textures, TextureId id, SDL_Surface* surface);
    // No GL call: lets every texture go at the next draw() (a new picture set); they are made
    // again as they are drawn.
    void dropTextures();
    // No GL call: the pictures whose files could not be read since the last call, and why (each
    // showing its placeholder), for the caller to tell.
    std::vector<std::pair<TextureId, std::string>> takeProblems() { return std::exchange(_problems, {}); }
    // Atlas pages with pictures on them now, and the rows of their textures together.
    size_t atlasPages() const;
    int atlasRows() const;
    // Draw calls the last frame took.
    size_t drawCalls() const { return _drawCalls; }
    // Whether pictures with a trim polygon are drawn as it (the default) or whole; the same
    // pixels either way.
    void setTrimming(bool on) { _trimming = on; }
    // Quads the last frame drew as their picture's trim polygon.
    size_t trimmedQuads() const { return _stream.trimmedQuads(); }
    // "OpenGL ES 2.0 on <renderer>", for the log.
    std::string description() const;

private:
    explicit GlesRenderer(Log& log) : _log(log) {}
    Log& _log;
    struct Texture {
        GLuint name = 0;
        // Where the picture lies in its texture, as fractions: u' = u0 + u * du.
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        int page = -1;              // the atlas page it lies on; -1 for a texture of its own
        int width = 0, height = 0;  // on a page: the picture's pixels
        int x = 0, y = 0;           // on a page: its top left pixel there
        bool made = false;
        TrimPolygon trim;  // what of the picture to draw
    };
    struct Page {
        GLuint name = 0;
        int height = 0;  // its texture's rows, as many as its pictures need (AtlasPacker::pageHeight)
        int pictures = 0;
        long area = 0;  // the pixels its pictures take, borders included
    };
    bool build(bool desktopGl);
    // The vertex shader with `fragmentShader`, linked and given its texture unit; 0 (with the
    // reason in the log) when it does not build.
    GLuint link(bool desktopGl, const char* fragmentShader);
    // No GL call: follows the cache's releases and generations, and notes its size.
    void followCache(const TextureCache& textures);
    // Lets go of what is leaving and makes the textures that arrived since the last frame.
    void settleTextures();
    const Texture* texture(TextureId id) const;
    void makeTexture(TextureId id, SDL_Surface* surface);
    // Puts `rgba` (`w` x `h`, rows packed) on an atlas page, its edge pixels copied once more all
    // round it; false when it goes on no page.
    bool placeOnPage(Texture& t, const uint8_t* rgba, int w, int h);
    // The texture lies at `spot`: its texture and coordinates follow that page's as it is now.
    void putOnPage(Texture& t, const AtlasPacker::Spot& spot);
    // Gives page `page` a texture of at least `rows` rows, its pictures copied over on the GPU
    // when it had a smaller one; false (and the page as it was) when they cannot be copied.
    bool growPage(int page, int rows);
    // Lets the texture go: its own, or its place on a page (the page goes with its last picture).
    void release(Texture& t);
    // The shelves of released pictures are not filled again, so a page keeps its rows when most
    // of its pictures go. The pictures of pages that would need at most half their rows placed
    // afresh move (copied on the GPU, the tallest first) where the other pages have room, else
    // onto those pages emptied and made again as low as they then need, when all the pages
    // then take at most three quarters of the rows they took. False (and nothing moved) when
    // that would not pay or cannot be done.
    bool gatherSparsePages();
    // Pages left less than a quarter full give their pictures to the other pages where those
    // fit, and go: a page holds its texture for as long as one picture stays on it.
    void packPages();
    // Moves every picture of page `from` onto the other pages, copied on the GPU; false (and
    // nothing moved) when they do not all fit there.
    bool movePictures(int from);
    // The list's quads (and the fade's) into the stream, grouped into runs.
    void stream(const DrawList& list, const Frame& frame);

    GlFunctions _gl;
    GLuint _program = 0, _plainProgram = 0, _vertexBuffer = 0, _indexBuffer = 0, _white = 0;
    GLint _toClip = -1, _plainToClip = -1;
    std::vector<Texture> _textures;
    std::vector<Texture> _leaving;  // let go at the next draw
    struct Arrival {
        TextureId id;
        SDL_Surface* pixels;  // adopted; or null, and read when it is made
        PictureReader read;
        int height = 0;  // its picture's, as the cache has it
    };
    std::vector<Arrival> _arriving;  // made at the next draw
    std::vector<std::pair<TextureId, std::string>> _problems;
    size_t _entries = 0;   // in the cache, as prepare() saw it
    int _pageSide = 1024;  // or the driver's largest texture, when that is smaller
    AtlasPacker _packer{_pageSide, 1};
    std::vector<Page> _pages;
    uint64_t _generation = ~uint64_t(0), _releases = 0;
    GlStream _stream;
    bool _trimming = true;
    size_t _drawCalls = 0;
};

}  // namespace engine
