#include "engine/render/PictureSet.h"

#include "engine/core/Assets.h"

namespace engine {

PictureSet pictureSetFor(float pixelsPerPoint) {
    return pixelsPerPoint >= kTwiceSetFrom ? PictureSet::Twice : PictureSet::Single;
}

const char* describe(PictureSet set) { return set == PictureSet::Twice ? "the twice-size set" : "the single-size set"; }

std::string pictureFile(const Assets& assets, const TextureInfo& info, PictureSet set) {
    if (set == PictureSet::Single || info.missing) return std::string(info.path);
    std::string twice = std::string(kTwiceSetFolder).append(info.path);
    int width = 0, height = 0;
    // A twice-size file that is missing or of another size would draw wrongly: the picture's
    // own file is drawn instead, only less sharp.
    if (!readPngSize(assets.path(twice).c_str(), width, height) || width != 2 * info.width || height != 2 * info.height)
        return std::string(info.path);
    return twice;
}

}  // namespace engine
