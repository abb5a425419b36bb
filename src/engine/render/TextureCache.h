#pragma once
// One entry per picture path: its size read from the image header, loaded once. The renderer
// turns entries into GPU textures lazily; a missing file becomes a visible placeholder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/NameTable.h"
#include "engine/render/Placeholder.h"

namespace engine {

struct Context;

using TextureId = int;
constexpr TextureId kNoTexture = -1;

struct TextureInfo {
    // The game path, relative to the asset root: the cache's own copy, valid while the cache
    // lives, followed by a '\0'.
    std::string_view path;
    int width = 0;
    int height = 0;
    bool missing = false;
};

class TextureCache {
public:
    // Pictures are read under the context's asset root, and it hears of missing ones.
    explicit TextureCache(Context& context);
    // The context of the stage whose pictures these are: their asset root and log.
    Context& context() const { return _context; }

    // Looks the path up, reading the header on first use. A missing or unreadable picture, or
    // one past the picture bounds (Placeholder.h), logs one warning and gets a placeholder of
    // the size the game expects of it. Neither a path already in the cache nor the first use of
    // a readable picture costs an allocation (until the cache holds more than kRoomForPictures).
    TextureId load(std::string_view path, Size expected = {});
    // An id is good for as long as the cache: entries are never dropped (a released one keeps
    // its place), and the cache goes with its stage. An id this cache never gave (one kept from
    // another stage) names an empty, missing picture, and says so in a debug line.
    const TextureInfo& info(TextureId id) const {
        return id >= 0 && size_t(id) < _entries.size() ? _entries[size_t(id)] : unknown(id);
    }
    size_t count() const { return _entries.size(); }
    // The pictures, and the characters of their paths, the cache has room for from the start:
    // more than the game has.
    static constexpr size_t kRoomForPictures = 512;
    static constexpr size_t kRoomForPathCharacters = 24 * 1024;
    // The same for the cache's whole life (ids never go stale). A renderer taken over by
    // another stage drops its textures when the stage is given it (Stage::setRenderer).
    uint64_t generation() const { return _generation; }

    // Releasing what no scene uses. Every request is stamped with the stage's clock; a scene
    // replacement at time T makes what was requested before T the old scene's. Once the old
    // scene is gone, its pictures that no picture node shows any more and nothing newer asked
    // for are released: the renderer drops their textures (the entry, its path and size stay,
    // and a later request brings the picture back). Picture nodes hold the entry they show, so
    // that what is in use is known without looking through any tree.
    void beginScene(double time);
    // Keeps `id` for the scene that begins next, as if that scene had asked for it (what a
    // loading scene prepares for the map it opens).
    void keepForNextScene(TextureId id);
    // The old scene is gone: releases every entry that was requested before the newest scene
    // began, is not kept for the next one and is held by no picture. An entry still held then
    // (by a picture of the old tree that is not destroyed yet) goes when its last holder lets
    // go, until the next scene begins. Returns how many were released now.
    size_t oldSceneGone();
    // The old scene is no longer drawn (the fade has passed its middle), though its tree is
    // still there: releases every entry requested before the newest scene began and not kept
    // for it, even while the old tree's pictures hold it, so that its memory is free before
    // the new scene's pictures are made. Returns how many were released.
    size_t oldSceneHidden();
    // A picture node starts or stops showing `id` (ids this cache never gave are ignored).
    void hold(TextureId id) {
        if (id >= 0 && size_t(id) < _use.size()) ++_use[size_t(id)].holders;
    }
    void letGo(TextureId id);
    size_t holders(TextureId id) const { return id >= 0 && size_t(id) < _use.size() ? _use[size_t(id)].holders : 0; }
    bool isReleased(TextureId id) const { return id >= 0 && size_t(id) < _use.size() && _use[size_t(id)].released; }
    // Grows with every release; a renderer compares it to drop textures once per release.
    uint64_t releases() const { return _releases; }

private:
    struct Use {
        double lastRequest = 0;
        uint32_t holders = 0;  // picture nodes that show it
        bool keptForNext = false;
        bool released = false;
    };
    void stamp(TextureId id);
    // Releases `u` when nothing keeps it: no holder, not kept, and requested only before the
    // newest scene began.
    bool releaseIfUnused(Use& u);
    const TextureInfo& unknown(TextureId id) const;

    Context& _context;

    std::vector<TextureInfo> _entries;
    std::vector<Use> _use;
    // The paths by id, found without building a string.
    NameTable _paths{kRoomForPictures, kRoomForPathCharacters};
    // The file of a picture being read, its room kept for the next one.
    std::string _file;
    uint64_t _generation = 0;
    uint64_t _releases = 0;
    double _sceneStart = 0;
    bool _oldSceneGone = false;  // since the newest scene began
};

// Width and height from a PNG file's header; false when the file is not a readable PNG (or
// not a regular file of at most kPictureFileLimit bytes).
// Takes nothing from the heap.
bool readPngSize(const char* file, int& width, int& height);

}  // namespace engine
