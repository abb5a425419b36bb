#pragma once
// The two sets of pictures: every picture drawn at one pixel per design point, and the same
// drawing at two pixels per point under "2x/" with the same path. A target that shows the
// design area at 1.5 pixels per point or more (full screen, a large window, a dense display)
// takes the twice-size set; its textures are drawn into the same design-point quads, so
// positions, sizes and boxes stay what they are.
#include <string>

#include "engine/render/TextureCache.h"

namespace engine {

class Assets;

enum class PictureSet { Single, Twice };

// From this many target pixels per design point on, the twice-size set is the sharper one.
constexpr float kTwiceSetFrom = 1.5f;
// The folder of the twice-size set under the asset root.
constexpr const char* kTwiceSetFolder = "2x/";

PictureSet pictureSetFor(float pixelsPerPoint);
const char* describe(PictureSet set);
// The file under the asset root to read for `info` in `set`: the twice-size file when it is
// there and exactly twice the picture's size each side, otherwise the picture's own path.
std::string pictureFile(const Assets& assets, const TextureInfo& info, PictureSet set);

}  // namespace engine
