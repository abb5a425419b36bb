#pragma once
// What a missing or broken picture becomes: a placeholder of the size the game expects of it,
// so the layout and every touch target stay whole. The expected sizes come from the manifest
// shipped with the pictures ("picture-sizes.txt" at the asset root, written by the content
// tools from the pictures themselves); a picture it does not list takes the size its caller
// expects, else 32 x 32.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

struct Context;

// The largest picture side, and the most pixels of one picture (2048 x 2048, 16 MB decoded):
// a picture or placeholder beyond either is not made.
constexpr int kMaxPictureSide = 4096;
constexpr long kMaxPicturePixels = 2048L * 2048L;
// The manifest at most: a few hundred short lines.
constexpr size_t kPictureSizesFileLimit = 256 * 1024;
constexpr const char* kPictureSizesFile = "picture-sizes.txt";

// The manifest a stage has read, for its asset root; read again when the root changes.
class PictureSizes {
public:
    explicit PictureSizes(Context& context) : _context(context) {}
    // The manifest's size of `path`, or a zero size when it lists none (read once per asset
    // root; a manifest that is missing or damaged lists none, with one warning if damaged).
    Size listed(std::string_view path);

private:
    void readFor(const std::string& root);
    Context& _context;
    std::mutex _mutex;  // the preloader's thread and the main thread both ask
    std::string _root;
    bool _loaded = false;
    std::unordered_map<std::string, Size> _sizes;
};

// Whether a picture of `width` x `height` may be decoded.
bool withinPictureBounds(long width, long height);
// The placeholder's size for `path`: the manifest's, else `expected`, else 32 x 32, made to fit
// the bounds above.
Size placeholderSize(PictureSizes& sizes, std::string_view path, Size expected);

}  // namespace engine
