#pragma once
// The software renderer's copy of what the first quads of a frame drew. A frame whose draw list
// begins with the same quads as the kept one, over the same textures and clip, starts from the
// copied pixels and draws only the quads after them: the scene under a dialog, which is
// suspended and does not change, or the backdrop that the moving pictures of a scene pass over.
// A frame's start is kept once it has stayed the same for two frames running, and as far as it
// did.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Surface;

namespace engine {

class KeptFrame {
public:
    // Everything besides the quads that decides the pixels they draw: the textures as they are
    // (a count of every texture made and dropped), the target's size and the clip.
    struct Setting {
        uint64_t textures = 0;
        int width = 0, height = 0;
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
        bool operator==(const Setting&) const = default;
    };
    // What to do with a frame's list: copy back the first `restored` quads' pixels (0: clear
    // and draw from the start), and keep the pixels once the first `keepAt` quads are drawn
    // (0: keep nothing new).
    struct Plan {
        size_t restored = 0, keepAt = 0;
    };
    Plan plan(const DrawList& list, const Setting& setting) const;
    // Puts the kept pixels back on `surface` (of the kept size), unless it shows them still.
    void restore(SDL_Surface* surface) const;
    // Keeps `surface`'s pixels as what the first `quads` quads of `list` drew.
    void keep(const SDL_Surface* surface, const DrawList& list, size_t quads, const Setting& setting);
    // After each frame: its list, to tell next time how far the next one begins the same, and
    // whether the surface shows the kept pixels as they are (nothing was drawn after them).
    void drew(const DrawList& list, const Setting& setting, bool surfaceShowsKept);
    void forget();

private:
    std::vector<uint32_t> _pixels;  // the surface's, rows at its pitch
    bool _onSurface = false;
    DrawList _kept;  // the list whose first _keptQuads drew _pixels
    size_t _keptQuads = 0;
    Setting _keptSetting;
    DrawList _last;  // the frame before
    bool _hasLast = false;
    Setting _lastSetting;
};

}  // namespace engine
