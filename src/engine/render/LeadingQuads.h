#pragma once
// How far two frames' draw lists begin alike: a renderer that kept the pixels of a list's first
// quads can start a later frame from them when that frame begins with the same quads.
#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

// The quads at the start of `a` and `b` that are drawn alike: the same vertices, byte for byte
// (positions, colours, texture coordinates), in runs of the same texture and blend mode.
size_t sameLeadingQuads(const DrawList& a, const DrawList& b);

}  // namespace engine
