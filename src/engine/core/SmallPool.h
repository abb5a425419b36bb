#pragma once
// Free lists of small blocks for the objects a game event makes and drops in a frame (actions,
// scheduled calls, nodes): a released block is kept on the list of its size and handed out again, so
// once the first events have run, starting an action or a timer takes nothing from the heap.
// Blocks are never given back; a list only ever holds as many blocks as were alive at once.
//
// Main thread only, like everything that makes actions and timers: there are no locks.
//
// The lists are the process's, like the heap's own: a block carries nothing a stage can see, and
// blocks of two stages may take turns on one list. They are not a stage's because an action is
// made before any stage runs it (moveTo(...) knows no stage) and a node before it joins one.
//
//   struct Thing {
//       static void* operator new(std::size_t n) { return SmallPool::allocate(n); }
//       static void operator delete(void* p, std::size_t n) noexcept { SmallPool::release(p, n); }
//   };
#include <cstddef>
#include <new>

// A block on a list is out of bounds for AddressSanitizer, or for valgrind's memcheck where its
// header is there, so that a use after release is still caught.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TOVALUNE_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TOVALUNE_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#elif __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define TOVALUNE_POOL_POISON(p, n) VALGRIND_MAKE_MEM_NOACCESS(p, n)
#define TOVALUNE_POOL_UNPOISON(p, n) VALGRIND_MAKE_MEM_UNDEFINED(p, n)
#else
#define TOVALUNE_POOL_POISON(p, n) ((void)(p), (void)(n))
#define TOVALUNE_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

class SmallPool {
public:
    // Blocks come in steps of kGrain bytes up to kLargest; larger requests go to the heap.
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 512;

    static void* allocate(std::size_t n) {
        if (n == 0) n = 1;
        if (n > kLargest) return ::operator new(n);
        Block*& head = s_free[classOf(n)];
        if (!head) return ::operator new(sizeOf(classOf(n)));
        Block* b = head;
        head = b->next;
        TOVALUNE_POOL_UNPOISON(b, sizeOf(classOf(n)));
        return b;
    }

    static void release(void* p, std::size_t n) noexcept {
        if (!p) return;
        if (n == 0) n = 1;
        if (n > kLargest) {
            ::operator delete(p);
            return;
        }
        Block*& head = s_free[classOf(n)];
        auto* b = static_cast<Block*>(p);
        b->next = head;
        head = b;
        // Poisoned past its link: the link stays readable for the leak checkers to follow.
        TOVALUNE_POOL_POISON(reinterpret_cast<char*>(b) + sizeof(Block), sizeOf(classOf(n)) - sizeof(Block));
    }

    // Makes sure at least `count` blocks for requests of n bytes wait on the list, taking the
    // missing ones from the heap in one piece now: what a stage will need while it plays then
    // comes from the list, not from the heap in the middle of a frame.
    static void reserve(std::size_t n, std::size_t count) {
        if (n == 0) n = 1;
        if (n > kLargest) return;
        const std::size_t c = classOf(n);
        std::size_t have = 0;
        for (Block* b = s_free[c]; b && have < count; b = b->next) ++have;
        if (have >= count) return;
        const std::size_t missing = count - have, size = sizeOf(c);
        // The piece starts with a link to the piece before, so that every piece stays reachable
        // from s_pieces (for the leak checkers) while its blocks are handed out; the link takes
        // a grain, so that the blocks keep the heap's alignment.
        auto* piece = static_cast<char*>(::operator new(kGrain + missing * size));
        reinterpret_cast<Block*>(piece)->next = s_pieces;
        s_pieces = reinterpret_cast<Block*>(piece);
        // Threaded so that the first block of the piece is handed out first.
        for (std::size_t i = missing; i-- > 0;) release(piece + kGrain + i * size, n);
    }

    // Blocks waiting on the list for requests of n bytes (for tests).
    static std::size_t freeBlocks(std::size_t n) {
        std::size_t count = 0;
        for (Block* b = s_free[classOf(n)]; b; b = b->next) ++count;
        return count;
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr std::size_t kClasses = kLargest / kGrain;
    static constexpr std::size_t classOf(std::size_t n) { return (n - 1) / kGrain; }
    static constexpr std::size_t sizeOf(std::size_t c) { return (c + 1) * kGrain; }

    // Plain pointers, set up before any code runs and never destroyed: an action released during
    // the program's exit still finds its list.
    static inline constinit Block* s_free[kClasses] = {};
    static inline constinit Block* s_pieces = nullptr;  // the pieces reserve() took, newest first
};

}  // namespace engine
