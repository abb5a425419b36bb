/*
 * Turns a PNG's alpha channel into one yes-or-no byte per pixel and caches the result by path. A
 * lookup that misses the cache decodes the file, and failures are cached too, so a bad picture is
 * neither reopened nor warned about again.
 */
#include "engine/render/AlphaMask.h"

#include <png.h>

#include <memory>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Half opaque: the soft edge of an outline counts, a faint shadow does not.
constexpr uint8_t kTouchableAlpha = 128;

}  // namespace

const AlphaMask* AlphaMasks::of(std::string_view name) {
    auto& all = _byPath;
    if (auto it = all.find(name); it != all.end()) return it->second.get();
    const std::string path(name);
    std::unique_ptr<AlphaMask> mask;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = _context.assets.path(path);
    // The header alone gives the size, so both sides are checked before the pixel buffer is
    // allocated.
    if (png_image_begin_read_from_file(&image, file.c_str()) && image.width > 0 && image.height > 0 &&
        image.width <= unsigned(kMaxPictureSide) && image.height <= unsigned(kMaxPictureSide)) {
        // Gray plus alpha takes two bytes a pixel, so pixel i has its alpha at 2 * i + 1: pixel 3
        // at byte 7.
        image.format = PNG_FORMAT_GA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            mask = std::make_unique<AlphaMask>();
            mask->_width = int(image.width);
            mask->_height = int(image.height);
            mask->_opaque.resize(size_t(image.width) * image.height);
            for (size_t i = 0; i < mask->_opaque.size(); ++i) mask->_opaque[i] = pixels[2 * i + 1] >= kTouchableAlpha;
        }
    }
    png_image_free(&image);
    if (!mask)
        _context.log.warnOnce("touch:" + path, "picture \"%s\" cannot be read for touches; its whole box takes them",
                              path.c_str());
    // The map owns the mask through a pointer, so the returned address survives later insertions.
    return (all[path] = std::move(mask)).get();
}

}  // namespace engine
