#pragma once
// Big buffers of floats kept for reuse: an object that goes gives its buffer back and the next
// one that needs a buffer of that size takes it, so that making one in a frame (a spark burst
// of hundreds of particles) takes nothing from the heap. The stage's context holds them; they
// go with it.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SpareBuffers {
public:
    // A buffer of `floats` floats, its contents left as they were: a kept one when there is one.
    std::unique_ptr<float[]> take(std::size_t floats);
    void giveBack(std::unique_ptr<float[]> buffer, std::size_t floats);
    // Makes sure one buffer of `floats` floats waits, for an object the game will make later.
    void keepOne(std::size_t floats);
    std::size_t kept() const { return _kept.size(); }

private:
    struct Kept {
        std::unique_ptr<float[]> buffer;
        std::size_t floats;
    };
    std::vector<Kept> _kept;
};

}  // namespace engine
