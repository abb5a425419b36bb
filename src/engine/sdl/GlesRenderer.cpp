/*
 * Draws a list of textured quads through GL, with textures of its own that follow a TextureCache
 * by id. followCache(), adopt() and prepare() only queue what goes in _leaving and what comes in
 * _arriving. draw() then settles both queues, turns the batches into runs in _stream and issues
 * one draw call for each run. Small pictures share atlas pages: _packer knows which spots are
 * taken and _pages holds the GL textures, so the two have to change together. Creating, drawing,
 * reading back and destroying all need the GL context current.
 */
#include "engine/sdl/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/sdl/GlLetGo.h"
#include "engine/sdl/GlTextureCopy.h"

namespace engine {
namespace {

// Every vertex's colour opaque white: the texture's pixels as they are.
bool opaqueWhite(const Vertex* v, size_t n) {
    const uint32_t white = DrawList::packed({});
    for (size_t i = 0; i < n; ++i) {
        uint32_t rgba;
        // The four colour bytes from r on are compared as one word, in the byte order
        // DrawList::packed() gives them.
        std::memcpy(&rgba, &v[i].r, sizeof rgba);
        if (rgba != white) return false;
    }
    return true;
}

// Pictures at most this large a side go on atlas pages 1,024 wide and at most as high (4 MB
// each at most); the backgrounds, larger, keep textures of their own. Pages of 2,048 taking the
// backgrounds too drew no fewer calls and held 26 MB more over a session.
constexpr int kAtlasLargest = 512;
// link() ties the shaders' attributes to these numbers, so both programs read the same vertex
// layout. They run from 0 without a gap, which makes kUv + 1 the number of arrays.
enum Attribute : GLuint { kPosition, kColor, kUv };

// GLSL ES 1.00; desktop GL 2.1 compiles the same bodies as GLSL 1.20, which has no precision.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aUv;
uniform vec4 uToClip;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";
// For runs whose every vertex is opaque white: the same pixels (the product with 1.0 is exact)
// without a colour to interpolate and multiply at every pixel.
constexpr const char* kPlainFragmentShader = R"(
uniform sampler2D uTexture;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uTexture, vUv);
}
)";
// Texture coordinates into a large atlas need more than mediump's eleven bits.
constexpr const char* kEsVertexPrefix = "#version 100\n";
constexpr const char* kEsFragmentPrefix =
    "#version 100\n#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n";
constexpr const char* kDesktopPrefix = "#version 120\n";

GLuint compile(Log& log, const GlFunctions& gl, GLenum kind, const char* prefix, const char* body) {
    GLuint s = gl.CreateShader(kind);
    // GLSL wants #version ahead of any other code, so the prefix goes in as the first of two
    // strings, and the body can be shared by both kinds of GL.
    const char* parts[] = {prefix, body};
    gl.ShaderSource(s, 2, parts, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char why[512] = "";
        gl.GetShaderInfoLog(s, sizeof why, nullptr, why);
        log.debug("GL shader does not compile: %s", why);
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

// Blending without premultiplied alpha, as SDL's renderers blend, so that both draw alike.
void setBlend(const GlFunctions& gl, Blend b) {
    // With a source of 200 at alpha 0.5 over 100, additive gives 100 + 100 = 200 and normal gives
    // 100 + 50 = 150. Alpha has factors of its own: additive leaves the target's as it was, and
    // normal over an opaque target keeps it opaque, 0.5 + 1 * 0.5 = 1.
    if (b == Blend::Additive) gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// With `rgba` null the storage is made but its contents are undefined until something is copied or
// uploaded. The new texture is left bound.
GLuint newTexture(const GlFunctions& gl, int w, int h, const void* rgba) {
    GLuint t = 0;
    gl.GenTextures(1, &t);
    gl.BindTexture(GL_TEXTURE_2D, t);
    // There are no mipmaps, and GL's default minifying filter would need them: the texture would
    // count as incomplete. ES 2.0 also requires clamping for sizes that are not powers of two.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create(Log& log, bool desktopGl) {
    std::unique_ptr<GlesRenderer> r(new GlesRenderer(log));
    if (const char* missing = r->_gl.load()) {
        log.debug("GL drawing is not available: no %s", missing);
        return nullptr;
    }
    if (!r->build(desktopGl)) return nullptr;
    return r;
}

GLuint GlesRenderer::link(bool desktopGl, const char* fragmentShader) {
    GLuint vs = compile(_log, _gl, GL_VERTEX_SHADER, desktopGl ? kDesktopPrefix : kEsVertexPrefix, kVertexShader);
    GLuint fs = compile(_log, _gl, GL_FRAGMENT_SHADER, desktopGl ? kDesktopPrefix : kEsFragmentPrefix, fragmentShader);
    if (!vs || !fs) return 0;
    GLuint program = _gl.CreateProgram();
    _gl.AttachShader(program, vs);
    _gl.AttachShader(program, fs);
    // Locations take effect only at the next link, so these calls have to come before LinkProgram.
    // Naming aColor does no harm in the plain program, whose fragment shader never reads the
    // colour.
    _gl.BindAttribLocation(program, kPosition, "aPosition");
    _gl.BindAttribLocation(program, kColor, "aColor");
    _gl.BindAttribLocation(program, kUv, "aUv");
    _gl.LinkProgram(program);
    // A shader attached to a program is only marked here and goes when the program does.
    _gl.DeleteShader(vs);
    _gl.DeleteShader(fs);
    GLint linked = 0;
    _gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char why[512] = "";
        _gl.GetProgramInfoLog(program, sizeof why, nullptr, why);
        _log.debug("GL program does not link: %s", why);
        _gl.DeleteProgram(program);
        return 0;
    }
    // Uniforms are set on the program in use, so it is made current first. The sampler reads unit
    // 0, the unit draw() makes active.
    _gl.UseProgram(program);
    _gl.Uniform1i(_gl.GetUniformLocation(program, "uTexture"), 0);
    return program;
}

bool GlesRenderer::build(bool desktopGl) {
    _program = link(desktopGl, kFragmentShader);
    _plainProgram = link(desktopGl, kPlainFragmentShader);
    if (!_program || !_plainProgram) return false;
    _toClip = _gl.GetUniformLocation(_program, "uToClip");
    _plainToClip = _gl.GetUniformLocation(_plainProgram, "uToClip");

    _gl.GenBuffers(1, &_indexBuffer);
    _gl.GenBuffers(1, &_vertexBuffer);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Enabled once and left so: draw() does not enable them again, and letGoOfDeleted() turns them
    // back on after its own draw.
    for (GLuint a : {kPosition, kColor, kUv}) _gl.EnableVertexAttribArray(a);
    // The fade is a quad of this one white texel, tinted black.
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = newTexture(_gl, 1, 1, white);
    _gl.Enable(GL_BLEND);
    GLint largest = 0;
    _gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A device with smaller textures gets smaller pages. The packer is made only after this, as it
    // has to work with the side the pages really have.
    if (largest > 0 && largest < _pageSide) _pageSide = int(largest);
    _packer = AtlasPacker(_pageSide, 1);
    // GL keeps an error until it is asked for, so this one check covers the calls above.
    if (GLenum e = _gl.GetError(); e != GL_NO_ERROR) {
        _log.debug("GL drawing could not be set up: error 0x%x", unsigned(e));
        return false;
    }
    return true;
}

// dropTextures() empties the arrivals as well, so settleTextures() only releases here and makes
// nothing new. The tests for zero matter because create() also destroys a renderer whose entry
// points were not all found, and no GL call may be made through those.
GlesRenderer::~GlesRenderer() {
    dropTextures();
    settleTextures();
    if (_white) _gl.DeleteTextures(1, &_white);
    if (_vertexBuffer) _gl.DeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer) _gl.DeleteBuffers(1, &_indexBuffer);
    if (_program) _gl.DeleteProgram(_program);
    if (_plainProgram) _gl.DeleteProgram(_plainProgram);
}

std::string GlesRenderer::description() const {
    auto text = [&](GLenum what) {
        const GLubyte* s = _gl.GetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

// Makes no GL call: the textures wait in _leaving for settleTextures(). Surfaces not yet uploaded
// belong to the queue and are freed here.
void GlesRenderer::dropTextures() {
    for (const Texture& t : _textures)
        if (t.made) _leaving.push_back(t);
    _textures.clear();
    for (Arrival& a : _arriving) SDL_FreeSurface(a.pixels);
    _arriving.clear();
}

void GlesRenderer::settleTextures() {
    // Departures are settled before arrivals so that the new pictures can take the spots and
    // memory of the old ones.
    const bool released = !_leaving.empty();
    for (Texture& t : _leaving) release(t);
    _leaving.clear();
    if (released) {
        // Gathering several sparse pages at once is tried first. Only when that moves nothing are
        // thin pages emptied one by one.
        if (!gatherSparsePages()) packPages();
        // Their memory is free before the new textures take theirs, not only after this frame.
        letGoOfDeleted(_gl, _white, kUv + 1);
#if defined(__GLIBC__)
        // What the pictures held goes back to the system, not only to the heap: a scene's
        // pictures leave holes in it that the next scene's rarely fill exactly.
        _gl.Finish();
        malloc_trim(0);
#endif
    }
    // The tallest first, so that the pictures arriving together share shelves of about their
    // height; in the order they came, they leave shelves that waste much of theirs.
    std::stable_sort(_arriving.begin(), _arriving.end(), [](const Arrival& a, const Arrival& b) { return a.height > b.height; });
    for (Arrival& a : _arriving) {
        SDL_Surface* pixels = a.pixels;
        // An arrival from adopt() brings its surface, while one from prepare() brings a reader
        // that runs only now. If reading fails the problem is kept with the id, and makeTexture()
        // still marks the picture as made, so it is not read again each frame.
        if (!pixels && a.read) {
            std::string problem;
            pixels = a.read(problem);
            if (!problem.empty()) _problems.emplace_back(a.id, std::move(problem));
        }
        makeTexture(a.id, pixels);
    }
    _arriving.clear();
}

// The last picture to leave an atlas page takes the page's texture with it and frees its rows in
// the packer. The entry in _pages stays, because textures and packer refer to pages by index. A
// picture that could not be made has neither page nor name, and only its slot is cleared.
void GlesRenderer::release(Texture& t) {
    if (t.page >= 0) {
        Page& page = _pages[size_t(t.page)];
        // The area counts the border of one pixel all round: a 30 x 20 picture takes 32 * 22 =
        // 704.
        page.area -= long(t.width + 2) * long(t.height + 2);
        if (--page.pictures == 0) {
            _gl.DeleteTextures(1, &page.name);
            page = {};
            _packer.empty(t.page);
        }
    } else if (t.name) {
        _gl.DeleteTextures(1, &t.name);
    }
    t = {};
}

size_t GlesRenderer::atlasPages() const {
    return size_t(std::count_if(_pages.begin(), _pages.end(), [](const Page& p) { return p.pictures > 0; }));
}

int GlesRenderer::atlasRows() const {
    int rows = 0;
    for (const Page& p : _pages) rows += p.height;
    return rows;
}

// Plans everything on a copy of the packer, then copies pixels into new or grown textures, and
// only then deletes the old pages and takes over the plan. When it returns false each picture is
// still on the page it had, though a page may have grown.
bool GlesRenderer::gatherSparsePages() {
    // Pages whose pictures alone, placed afresh, would take at most half their rows.
    std::vector<int> sparse;
    for (size_t p = 0; p < _pages.size(); ++p) {
        if (_pages[p].pictures == 0) continue;
        AtlasPacker alone(_pageSide, 1);
        std::vector<AtlasPacker::Box> boxes;
        for (const Texture& t : _textures)
            if (t.made && t.page == int(p)) boxes.push_back({t.width, t.height});
        std::vector<AtlasPacker::Spot> spots;
        // For a page 512 rows high, pictures that would fit in 256 rows make it sparse, and ones
        // needing 257 do not.
        if (alone.placeAll(boxes, spots) && alone.rows() * 2 <= _pages[p].height) sparse.push_back(int(p));
    }
    if (sparse.empty()) return false;
    auto isSparse = [&](int p) { return std::find(sparse.begin(), sparse.end(), p) != sparse.end(); };
    // Their pictures, the tallest first, go where the other pages have room, else on the
    // emptied ones from their tops.
    AtlasPacker trial = _packer;
    for (int p : sparse) trial.empty(p);
    std::vector<Texture*> moving;
    for (Texture& t : _textures)
        if (t.made && t.page >= 0 && isSparse(t.page)) moving.push_back(&t);
    std::stable_sort(moving.begin(), moving.end(), [](const Texture* a, const Texture* b) { return a->height > b->height; });
    std::vector<AtlasPacker::Spot> spots(moving.size());
    for (size_t i = 0; i < moving.size(); ++i) {
        bool placed = false;
        for (size_t p = 0; p < _pages.size() && !placed; ++p)
            placed = _pages[p].pictures > 0 && !isSparse(int(p)) &&
                     trial.placeOnPage(int(p), moving[i]->width, moving[i]->height, spots[i]);
        if (!placed && !trial.place(moving[i]->width, moving[i]->height, spots[i])) return false;
    }
    // The move has to save at least a quarter of the rows to be worth its copies: from 1,024 rows,
    // a plan of 768 goes ahead and one of 769 is given up.
    if (trial.rows() * 4 > atlasRows() * 3) return false;

    size_t count = _pages.size();
    // The plan may have opened pages past the end of _pages. The vector itself is resized only
    // once nothing can fail any more.
    for (const AtlasPacker::Spot& spot : spots) count = std::max(count, size_t(spot.page) + 1);
    // Emptied and new pages get textures of their own, the others grow where they must.
    std::vector<GLuint> fresh(count, 0);
    auto dropFresh = [&] {
        for (GLuint& name : fresh)
            if (name) _gl.DeleteTextures(1, &name);
        return false;
    };
    // The plan is complete by now, so pageHeight() is final and each page is made or grown once,
    // to its full height.
    for (const AtlasPacker::Spot& spot : spots) {
        const size_t p = size_t(spot.page);
        if (p < _pages.size() && !isSparse(spot.page)) {
            if (!growPage(spot.page, trial.pageHeight(spot.page))) return dropFresh();
        } else if (!fresh[p]) {
            fresh[p] = newTexture(_gl, _pageSide, trial.pageHeight(spot.page), nullptr);
        }
    }
    for (int from : sparse) {
        const TextureCopy copy(_gl, _pages[size_t(from)].name);
        if (!copy.ready()) return dropFresh();
        for (size_t i = 0; i < moving.size(); ++i) {
            const Texture& t = *moving[i];
            if (t.page != from) continue;
            // A zero in `fresh` means the page stays and takes the picture beside its own; only
            // then is _pages indexed, as a new page has no entry there yet. The sources are still
            // untouched, so a picture may go to the new texture of a page that is itself being
            // emptied.
            const GLuint to = fresh[size_t(spots[i].page)] ? fresh[size_t(spots[i].page)] : _pages[size_t(spots[i].page)].name;
            // The picture with its border, from where it was.
            copy.copy(to, spots[i].x - 1, spots[i].y - 1, t.x - 1, t.y - 1, t.width + 2, t.height + 2);
        }
    }
    for (int p : sparse) {
        _gl.DeleteTextures(1, &_pages[size_t(p)].name);
        _pages[size_t(p)] = {};
    }
    _pages.resize(count);
    // The fresh pages start with no pictures and no area; the loop below counts each moved picture
    // in, on these pages and on those that stayed.
    for (size_t p = 0; p < count; ++p)
        if (fresh[p]) _pages[p] = {fresh[p], trial.pageHeight(int(p)), 0, 0};
    _packer = std::move(trial);
    for (size_t i = 0; i < moving.size(); ++i) {
        Page& page = _pages[size_t(spots[i].page)];
        ++page.pictures;
        page.area += long(moving[i]->width + 2) * long(moving[i]->height + 2);
        putOnPage(*moving[i], spots[i]);
    }
    return true;
}

void GlesRenderer::packPages() {
    const long whole = long(_pageSide) * long(_pageSide);
    // A page is tried when its pictures and their borders cover less than a quarter of a full
    // page. With a side of 1,024 that is under 262,144 pixels: twenty pictures of 100 x 100 come
    // to 20 * 102 * 102 = 208,080 and are tried.
    for (size_t p = 0; p < _pages.size(); ++p)
        if (_pages[p].pictures > 0 && _pages[p].area * 4 < whole) movePictures(int(p));
}

bool GlesRenderer::movePictures(int from) {
    // Where each picture goes, found on a copy of the packer: all of them move, or none.
    AtlasPacker trial = _packer;
    std::vector<std::pair<Texture*, AtlasPacker::Spot>> moves;
    for (Texture& t : _textures) {
        if (!t.made || t.page != from) continue;
        AtlasPacker::Spot spot;
        bool placed = false;
        // Only pages already in use are considered, since opening another would merely swap one
        // page for one page.
        for (size_t p = 0; p < _pages.size() && !placed; ++p)
            placed = int(p) != from && _pages[p].pictures > 0 && trial.placeOnPage(int(p), t.width, t.height, spot);
        if (!placed) return false;
        moves.emplace_back(&t, spot);
    }
    // Growing comes before the first copy: it replaces a page's texture, and the copies have to
    // land in the final one.
    for (const auto& [t, spot] : moves)
        if (!growPage(spot.page, trial.pageHeight(spot.page))) return false;
    Page& old = _pages[size_t(from)];
    {
        const TextureCopy copy(_gl, old.name);
        if (!copy.ready()) return false;
        for (auto& [t, spot] : moves) {
            Page& page = _pages[size_t(spot.page)];
            // The picture with its border, from where it was.
            copy.copy(page.name, spot.x - 1, spot.y - 1, t->x - 1, t->y - 1, t->width + 2, t->height + 2);
            const long area = long(t->width + 2) * long(t->height + 2);
            ++page.pictures;
            page.area += area;
            --old.pictures;
            old.area -= area;
            putOnPage(*t, spot);
        }
    }
    _packer = std::move(trial);
    // The copy object is gone by now, so the old texture is no longer attached to a framebuffer
    // when it is deleted.
    _gl.DeleteTextures(1, &old.name);
    old = {};
    // The plan still counted the moved pictures on their old page, so its rows are freed only
    // after the plan has become the packer.
    _packer.empty(from);
    return true;
}

bool GlesRenderer::growPage(int p, int rows) {
    Page& page = _pages[size_t(p)];
    if (page.name && rows <= page.height) return true;
    // Pages start as low as their first shelf and double: a page holds only the rows it uses.
    const GLuint grown = newTexture(_gl, _pageSide, rows, nullptr);
    if (page.name) {
        const TextureCopy copy(_gl, page.name);
        if (!copy.ready()) {
            _gl.DeleteTextures(1, &grown);
            return false;
        }
        copy.copy(grown, 0, 0, 0, 0, _pageSide, page.height);
        _gl.DeleteTextures(1, &page.name);
    }
    page.name = grown;
    page.height = rows;
    // The pictures kept their pixel positions, but their texture's name and their fractions of its
    // height changed: row 128 was 0.5 of 256 rows and is 0.25 of 512.
    for (Texture& t : _textures)
        if (t.made && t.page == p) putOnPage(t, {p, t.x, t.y});
    return true;
}

// `spot` is the picture's own corner, inside its border. A 64 x 32 picture at (256, 128) on a page
// 1,024 wide with 512 rows gets u0 = 0.25, v0 = 0.25, du = 0.0625 and dv = 0.0625. The picture's
// size and the page's height have to be set before this is called.
void GlesRenderer::putOnPage(Texture& t, const AtlasPacker::Spot& spot) {
    const Page& page = _pages[size_t(spot.page)];
    const float side = float(_pageSide), rows = float(page.height);
    t.name = page.name;
    t.page = spot.page;
    t.x = spot.x;
    t.y = spot.y;
    t.u0 = float(spot.x) / side;
    t.v0 = float(spot.y) / rows;
    t.du = float(t.width) / side;
    t.dv = float(t.height) / rows;
}

// False tells makeTexture() to give the picture a texture of its own.
bool GlesRenderer::placeOnPage(Texture& t, const uint8_t* rgba, int w, int h) {
    AtlasPacker::Spot spot;
    if (w > kAtlasLargest || h > kAtlasLargest || !_packer.place(w, h, spot)) return false;
    if (_pages.size() <= size_t(spot.page)) _pages.resize(size_t(spot.page) + 1);
    // Should its pictures not copy, the spot stays taken and this picture gets a texture of its own.
    if (!growPage(spot.page, _packer.pageHeight(spot.page))) return false;
    Page& page = _pages[size_t(spot.page)];
    // The edge once more all round: linear filtering at the edge then reads the picture's own
    // pixels, as clamping a texture of its own would, never a neighbour's.
    const int fw = w + 2, fh = h + 2;
    std::vector<uint32_t> framed(size_t(fw) * size_t(fh));
    for (int y = 0; y < fh; ++y) {
        // The clamp repeats the first and last rows: for a picture 3 rows high, the framed rows 0
        // to 4 read rows 0, 0, 1, 2 and 2.
        const auto* row = rgba + size_t(std::clamp(y - 1, 0, h - 1)) * size_t(w) * 4;
        uint32_t* to = framed.data() + size_t(y) * size_t(fw);
        std::memcpy(to + 1, row, size_t(w) * 4);
        std::memcpy(to, row, 4);
        std::memcpy(to + fw - 1, row + size_t(w - 1) * 4, 4);
    }
    _gl.BindTexture(GL_TEXTURE_2D, page.name);
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    _gl.TexSubImage2D(GL_TEXTURE_2D, 0, spot.x - 1, spot.y - 1, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
    ++page.pictures;
    page.area += long(fw) * long(fh);
    t.width = w;
    t.height = h;
    putOnPage(t, spot);
    return true;
}

void GlesRenderer::followCache(const TextureCache& textures) {
    _entries = textures.count();
    // A new generation makes the ids held here meaningless, so everything goes. The count of
    // releases is taken over with it, which ends the function at the next test.
    if (textures.generation() != _generation) {
        dropTextures();
        _generation = textures.generation();
        _releases = textures.releases();
    }
    // An unchanged count means nothing was released, which spares the scan below on most calls.
    if (textures.releases() == _releases) return;
    _releases = textures.releases();
    for (size_t i = 0; i < _textures.size() && i < _entries; ++i)
        if (_textures[i].made && textures.isReleased(TextureId(i))) {
            _leaving.push_back(_textures[i]);
            // The emptied slot is no longer marked as made, so a later prepare() can fetch the
            // picture again.
            _textures[i] = {};
        }
    std::erase_if(_arriving, [&](const Arrival& a) {
        if (!textures.isReleased(a.id)) return false;
        SDL_FreeSurface(a.pixels);
        return true;
    });
}

// A queued arrival counts as present, so several batches with the same texture queue it once. So
// does a picture that was tried and could not be made.
bool GlesRenderer::hasTexture(const TextureCache& textures, TextureId id) const {
    if (textures.generation() != _generation || id < 0) return false;
    if (size_t(id) < _textures.size() && _textures[size_t(id)].made) return true;
    return std::any_of(_arriving.begin(), _arriving.end(), [&](const Arrival& a) { return a.id == id; });
}

// Takes `surface` over in each case: it is freed at once when the id is out of range or already
// present, and otherwise kept until makeTexture() uses it up.
void GlesRenderer::adopt(const TextureCache& textures, TextureId id, SDL_Surface* surface) {
    followCache(textures);
    if (id < 0 || size_t(id) >= textures.count() || hasTexture(textures, id)) {
        SDL_FreeSurface(surface);
        return;
    }
    _arriving.push_back({id, surface, {}, textures.info(id).height});
}

void GlesRenderer::prepare(const DrawList& list, const TextureCache& textures, const PictureSource& source) {
    followCache(textures);
    // Only the reader is asked for here; it runs in settleTextures(). The height comes from the
    // cache because the arrivals are sorted before their pixels are read.
    for (const Batch& b : list.batches())
        if (b.texture >= 0 && size_t(b.texture) < _entries && !hasTexture(textures, b.texture))
            _arriving.push_back({b.texture, nullptr, source(b.texture), textures.info(b.texture).height});
}

void GlesRenderer::makeTexture(TextureId id, SDL_Surface* surface) {
    if (_textures.size() <= size_t(id)) _textures.resize(size_t(id) + 1);
    Texture& t = _textures[size_t(id)];
    release(t);
    t.made = true;  // a picture that cannot be made is not tried again every frame
    // R, G, B, A in memory, as GL_RGBA takes them.
    SDL_Surface* rgba = surface;
    if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
    }
    // The picture was missing or could not be converted. Its slot has no name, so texture()
    // returns null for it and its quads are skipped.
    if (!rgba) return;
    std::vector<uint8_t> packed;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // ES 2.0 uploads cannot skip padding at the ends of rows, so it is squeezed out: a 3-pixel row
    // with a pitch of 16 bytes is copied as its 12 bytes of pixels.
    if (rgba->pitch != rgba->w * 4) {
        packed.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(packed.data() + size_t(y) * size_t(rgba->w) * 4, pixels + y * rgba->pitch, size_t(rgba->w) * 4);
        pixels = packed.data();
    }
    t.trim = trimPolygon(pixels, rgba->w, rgba->h, size_t(rgba->w) * 4);
    if (!placeOnPage(t, pixels, rgba->w, rgba->h)) t.name = newTexture(_gl, rgba->w, rgba->h, pixels);
    SDL_FreeSurface(rgba);
}

const GlesRenderer::Texture* GlesRenderer::texture(TextureId id) const {
    if (id < 0 || size_t(id) >= _entries || size_t(id) >= _textures.size()) return nullptr;
    const Texture& t = _textures[size_t(id)];
    return t.name ? &t : nullptr;
}

void GlesRenderer::stream(const DrawList& list, const Frame& frame) {
    // One quad more than the list has, for the fade.
    _stream.begin(list.quadCount() + 1);
    for (const Batch& b : list.batches()) {
        const Texture* t = texture(b.texture);
        if (!t) continue;
        const size_t n = b.indexCount / 6;
        // Each quad has six indices and four vertices, so a batch whose first index is 12 starts
        // at quad 2, vertex 8.
        const Vertex* q = list.vertices() + b.firstIndex / 6 * 4;
        const TrimPolygon::Shape shape = _trimming ? t->trim.shape : TrimPolygon::Shape::Whole;
        if (shape == TrimPolygon::Shape::Blank) continue;  // nothing of it shows anywhere
        const bool plain = opaqueWhite(q, n * 4);
        const GlStream::Place place{t->u0, t->v0, t->du, t->dv};
        for (size_t i = 0; i < n; ++i, q += 4)
            if (shape == TrimPolygon::Shape::Whole || !_stream.trimmed(t->name, b.blend, plain, q, place, t->trim))
                _stream.quad(t->name, b.blend, plain, q, place);
    }
    if (frame.fade > 0) {
        const Rect& a = frame.area;
        // The fade becomes the quad's alpha: 0.25 gives 63.75, rounded to 64, and values above 1
        // stay at 255.
        const uint32_t black = DrawList::packed({0, 0, 0, uint8_t(std::lround(std::clamp(frame.fade, 0.0f, 1.0f) * 255))});
        // Corners in the framebuffer's pixels; the remap only applies to the list's.
        const Affine back = frame.remap.inverse();
        // draw() applies the remap to each vertex, so the corners go through its inverse here and
        // land on the area itself.
        Vertex v[4];
        DrawList::setVertex(v[0], back.apply({a.x, a.maxY()}), black, 0.5f, 0.5f);
        DrawList::setVertex(v[1], back.apply({a.maxX(), a.maxY()}), black, 0.5f, 0.5f);
        DrawList::setVertex(v[2], back.apply({a.x, a.y}), black, 0.5f, 0.5f);
        DrawList::setVertex(v[3], back.apply({a.maxX(), a.y}), black, 0.5f, 0.5f);
        _stream.quad(_white, Blend::Normal, false, v, {});
    }
}

void GlesRenderer::draw(const DrawList& list, const Frame& frame) {
    // Settling has to come before streaming: it can move pictures between pages, and stream()
    // copies their texture names and positions into the vertices.
    settleTextures();
    stream(list, frame);
    _drawCalls = 0;

    _gl.Viewport(0, 0, frame.width, frame.height);
    // Clear obeys the scissor, which the last frame may have left on, and the bars have to turn
    // black too.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.ClearColor(0, 0, 0, 1);
    _gl.Clear(GL_COLOR_BUFFER_BIT);
    // Only bars need the scissor; without them it would just cost a test a pixel.
    const Rect& a = frame.area;
    const int left = int(std::lround(a.x)), top = int(std::lround(a.y));
    const int w = int(std::lround(a.width)), h = int(std::lround(a.height));
    // In a 1280 x 720 frame, an area 960 wide and 720 high that starts at x = 160 gives
    // Scissor(160, 0, 960, 720).
    if (left > 0 || top > 0 || w < frame.width || h < frame.height) {
        _gl.Enable(GL_SCISSOR_TEST);
        _gl.Scissor(left, frame.height - top - h, w, h);  // GL counts rows from the bottom
    }
    if (_stream.vertexCount() == 0) return;

    // Pixels (y down) to clip space, after the remap (which only scales and moves).
    const Affine& m = frame.remap;
    // Without a remap and at 1280 x 720, x = 0 becomes -1 and x = 1280 becomes 1, while y = 0
    // becomes 1, the top, and y = 720 becomes -1.
    const float sx = 2.0f / float(frame.width), sy = -2.0f / float(frame.height);
    _gl.UseProgram(_plainProgram);
    _gl.Uniform4f(_plainToClip, m.a * sx, m.d * sy, m.tx * sx - 1, m.ty * sy + 1);
    _gl.UseProgram(_program);
    _gl.Uniform4f(_toClip, m.a * sx, m.d * sy, m.tx * sx - 1, m.ty * sy + 1);
    GLuint program = _program;
    _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(_stream.vertexCount() * sizeof(Vertex)), _stream.vertices(), GL_STREAM_DRAW);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_stream.indexCount() * sizeof(GLushort)), _stream.indices(),
                   GL_STREAM_DRAW);
    _gl.ActiveTexture(GL_TEXTURE0);

    // Zero is no texture's name, so the first run binds its own; blendSet likewise forces the
    // first blend mode to be set.
    GLuint bound = 0;
    bool blendSet = false;
    Blend blend = Blend::Normal;
    for (const GlStream::Run& r : _stream.runs()) {
        if (r.texture != bound) _gl.BindTexture(GL_TEXTURE_2D, bound = r.texture);
        if (GLuint p = r.plain ? _plainProgram : _program; p != program) _gl.UseProgram(program = p);
        if (!blendSet || r.blend != blend) {
            setBlend(_gl, blend = r.blend);
            blendSet = true;
        }
        // ES 2.0 has no draw call that adds a base vertex, so the attribute pointers move to the
        // run's first vertex instead. That lets each run's 16-bit indices start again from 0.
        const auto* base = reinterpret_cast<const char*>(r.firstVertex * sizeof(Vertex));
        _gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
        // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
        _gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, r));
        _gl.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
        _gl.DrawElements(GL_TRIANGLES, GLsizei(r.indexCount), GL_UNSIGNED_SHORT,
                         reinterpret_cast<const void*>(r.firstIndex * sizeof(GLushort)));
        ++_drawCalls;
    }
}

// Reads from the framebuffer bound at the time, which is how drawToImage() gets its picture.
std::vector<uint8_t> GlesRenderer::readPixels(int width, int height) {
    std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    _gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL gives the bottom row first.
    const size_t pitch = size_t(width) * 4;
    std::vector<uint8_t> line(pitch);
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rows.data() + size_t(y) * pitch;
        uint8_t* b = rows.data() + size_t(height - 1 - y) * pitch;
        std::memcpy(line.data(), a, pitch);
        std::memcpy(a, b, pitch);
        std::memcpy(b, line.data(), pitch);
    }
    return rows;
}

// Returns an empty vector when the framebuffer cannot be used. Framebuffer 0 is bound on return,
// whatever was bound before.
std::vector<uint8_t> GlesRenderer::drawToImage(const DrawList& list, const Frame& frame) {
    GLuint image = newTexture(_gl, frame.width, frame.height, nullptr);
    GLuint fb = 0;
    _gl.GenFramebuffers(1, &fb);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, fb);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
    std::vector<uint8_t> pixels;
    if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // Settling may bind framebuffers of its own for copies, but TextureCopy puts this one
        // back, so the drawing still lands in the image.
        draw(list, frame);
        pixels = readPixels(frame.width, frame.height);
    } else {
        _log.debug("cannot draw into an image: the framebuffer is not complete");
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    _gl.DeleteFramebuffers(1, &fb);
    _gl.DeleteTextures(1, &image);
    letGoOfDeleted(_gl, _white, kUv + 1);
    return pixels;
}

}  // namespace engine
