/*
 * Compares a frame's draw list with two remembered ones, the kept and the last, to decide which
 * pixels to reuse. Both keep() and drew() record what the next plan() reads, so drew() must follow
 * every frame.
 */
#include "engine/sdl/KeptFrame.h"

#include <SDL.h>

#include "engine/render/LeadingQuads.h"
#include "engine/sdl/PixelBlend.h"

namespace engine {

KeptFrame::Plan KeptFrame::plan(const DrawList& list, const Setting& setting) const {
    Plan p;
    // All the kept quads must match, since their pixels can't be split.
    if (_keptQuads > 0 && setting == _keptSetting && sameLeadingQuads(list, _kept) >= _keptQuads) p.restored = _keptQuads;
    // What stayed the same since the frame before will likely stay so: worth keeping when it
    // reaches further than what is kept.
    const size_t steady = _hasLast && setting == _lastSetting ? sameLeadingQuads(list, _last) : 0;
    // With 40 quads kept and 60 steady, 40 are restored and the copy is retaken at 60; at 40
    // steady nothing is copied again.
    if (steady > p.restored) p.keepAt = steady;
    return p;
}

namespace {
// Counts whole rows by pitch, padding included.
size_t pixelCount(const SDL_Surface* s) { return size_t(s->pitch) / 4 * size_t(s->h); }
}  // namespace

void KeptFrame::restore(SDL_Surface* surface) const {
    if (_onSurface || _pixels.size() != pixelCount(surface)) return;
    pixels::copy(static_cast<uint32_t*>(surface->pixels), _pixels.data(), _pixels.size());
}

void KeptFrame::keep(const SDL_Surface* surface, const DrawList& list, size_t quads, const Setting& setting) {
    _pixels.resize(pixelCount(surface));
    pixels::copy(_pixels.data(), static_cast<const uint32_t*>(surface->pixels), _pixels.size());
    _kept.assign(list);
    _keptQuads = quads;
    _keptSetting = setting;
}

void KeptFrame::drew(const DrawList& list, const Setting& setting, bool surfaceShowsKept) {
    _onSurface = surfaceShowsKept && _keptQuads > 0;
    _last.assign(list);
    _hasLast = true;
    _lastSetting = setting;
}

void KeptFrame::forget() {
    // Zero here and no last list make plan() return zeros.
    _keptQuads = 0;
    _hasLast = false;
    _onSurface = false;
}

}  // namespace engine
