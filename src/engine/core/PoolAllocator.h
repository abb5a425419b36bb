#pragma once
// A standard allocator over the small-block pool (SmallPool.h), for the short lists a node keeps
// (its scheduled calls): a node made in a frame takes the list's room from a block released
// before, not from the heap. Lists longer than the pool's largest block go to the heap.
#include <cstddef>

#include "engine/core/SmallPool.h"

namespace engine {

template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: converts like std::allocator
    T* allocate(std::size_t n) { return static_cast<T*>(SmallPool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallPool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
