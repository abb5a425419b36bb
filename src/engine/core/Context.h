#pragma once
// What the engine keeps while a stage runs: the log and the trace, the asset root, the texture
// cache, the touch masks, the input dispatcher, the node table (removed nodes, handles), what
// runs the actions, the sparks' random source and their spare buffers. The stage owns one; when
// it goes, all of it goes with it, so nothing carries over from one stage to the next.
//
// Nothing finds a context by itself: each service is given the one it works for, a node keeps
// the one it was made with (or took from the node it was added to), and whatever works on a node
// or a texture cache uses theirs. Two stages in one process never see each other's.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SpareBuffers.h"

namespace engine {

class ActionRunner;
class AlphaMasks;
class InputDispatcher;
class NodeTable;
class PictureSizes;
class TextureCache;

struct Context {
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Log log;
    Assets assets;
    // Emitters' particle buffers kept for the next emitter (before the nodes: they go after them).
    SpareBuffers spareBuffers;
    // The services the stage makes (a bare context has only the log and the asset root). Shared
    // pointers, so that this header needs none of their types; nothing else holds them. They go in
    // the reverse order: the dispatcher, the nodes (which give their pictures back), then the cache.
    std::shared_ptr<TextureCache> textures;
    std::shared_ptr<AlphaMasks> masks;
    std::shared_ptr<PictureSizes> pictureSizes;
    std::shared_ptr<NodeTable> nodes;
    std::shared_ptr<InputDispatcher> input;
    // What runs the actions of the stage's nodes (the stage's own, which it sets).
    ActionRunner* actions = nullptr;
    // The sparks of the stage's emitters, apart from the game's random source: their look is not
    // part of what the game's seed decides, and a test feeding the game's draws is not disturbed.
    Random sparks{0x5eed};
    // Pictures a loading scene prepares are decoded in its frames rather than on a thread.
    bool decodeInSteps = false;
};

}  // namespace engine
