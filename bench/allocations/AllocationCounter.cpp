/*
 * Puts a count in front of the heap's entry points. Each replaced allocation function first calls
 * counted(), then hands the request to glibc's allocator, or to std::malloc and std::aligned_alloc
 * under AddressSanitizer. counted() tests flags of the calling thread, adds to a total shared by
 * the process and may print a backtrace. The total is never reset, so a caller measures a stretch
 * of work by the difference of two readings.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BENCH_COUNTS_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BENCH_COUNTS_MALLOC 0
#endif
#endif
#ifndef BENCH_COUNTS_MALLOC
// Clang without AddressSanitizer enters the __has_feature branch above and defines nothing there,
// so the default has to be set separately here.
#define BENCH_COUNTS_MALLOC 1
#endif

#if BENCH_COUNTS_MALLOC
// glibc's own allocator under its second names: the replacements below pass everything on to it.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}
#endif

namespace {

// Constant-initialised, so reading them never allocates, even inside malloc.
thread_local bool t_counting = false;
// Breaks the recursion: an allocation made while printing a trace would otherwise come back
// through counted() and start another trace.
thread_local bool t_inBacktrace = false;
std::atomic<long> g_allocations{0};
// The value of g_allocations at the last mark; the tracing limit is measured from it.
std::atomic<long> g_frameStart{0};
std::atomic<int> g_tracePerFrame{0};

// Formats into a stack buffer and writes straight to descriptor 2, so the trace needs no stdio
// stream buffer.
void printBacktrace(size_t n) {
    t_inBacktrace = true;
    char line[64];
    const int len = std::snprintf(line, sizeof line, "allocation of %zu bytes:\n", n);
    if (len > 0) (void)!::write(2, line, size_t(len));
    void* frames[24];
    const int depth = ::backtrace(frames, 24);
    ::backtrace_symbols_fd(frames + 2, depth - 2, 2);  // from the caller of the allocation function
    t_inBacktrace = false;
}

void counted(size_t n) {
    if (!t_counting || t_inBacktrace) return;
    const long before = g_allocations.fetch_add(1, std::memory_order_relaxed);
    // fetch_add returned the old total, so the limit compares how many came before this one. With
    // the mark at 100 and a limit of 3, old totals 100, 101 and 102 print and 103 does not; a
    // limit of 0 prints nothing.
    if (before - g_frameStart.load(std::memory_order_relaxed) < g_tracePerFrame.load(std::memory_order_relaxed))
        printBacktrace(n);
}

void* rawAllocate(size_t n) {
#if BENCH_COUNTS_MALLOC
    // Goes past the malloc defined below, which would count the same operator new a second time.
    return __libc_malloc(n);
#else
    return std::malloc(n);
#endif
}

void* rawAllocateAligned(size_t n, size_t alignment) {
#if BENCH_COUNTS_MALLOC
    return __libc_memalign(alignment, n);
#else
    // Rounds the size up to a multiple of the alignment, as C11 asks of aligned_alloc: 100 bytes
    // at 64 become 163 / 64 * 64 = 128.
    return std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment);
#endif
}

void* newOrThrow(size_t n) {
    counted(n);
    // operator new must return a non-null pointer even for 0 bytes, while malloc(0) may return
    // null, which would look like a failure here. The count still sees the size asked for.
    if (void* p = rawAllocate(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* newAlignedOrThrow(size_t n, std::align_val_t a) {
    counted(n);
    if (void* p = rawAllocateAligned(n ? n : 1, size_t(a))) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

void countAllocations(bool on) { t_counting = on; }
long allocationCount() { return g_allocations.load(); }
bool countsMalloc() { return BENCH_COUNTS_MALLOC != 0; }

void traceAllocations(int perFrame) {
    static bool warmed = false;
    if (perFrame > 0 && !warmed) {
        const bool counting = t_counting;
        // Loading the unwinder may allocate. Counting is off meanwhile, then put back as it was,
        // so the total does not move.
        t_counting = false;
        void* warm[2];
        ::backtrace(warm, 2);  // loads the unwinder now, not inside a counted allocation
        t_counting = counting;
        warmed = true;
    }
    g_tracePerFrame = perFrame;
}

// Until the first call the mark is 0, and the limit then covers the first counted allocations of
// the process.
void markAllocationFrame() { g_frameStart = g_allocations.load(); }

}  // namespace bench

void* operator new(size_t n) { return newOrThrow(n); }
void* operator new[](size_t n) { return newOrThrow(n); }
void* operator new(size_t n, std::align_val_t a) { return newAlignedOrThrow(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return newAlignedOrThrow(n, a); }
// The nothrow forms hand a null from the allocator back to the caller instead of throwing.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    counted(n);
    return rawAllocate(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    counted(n);
    return rawAllocate(n ? n : 1);
}
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    counted(n);
    return rawAllocateAligned(n ? n : 1, size_t(a));
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    counted(n);
    return rawAllocateAligned(n ? n : 1, size_t(a));
}
// Plain and aligned blocks alike come from the C allocator, so free() releases both and the size
// and alignment arguments can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#if BENCH_COUNTS_MALLOC
// The C allocator, counted; free is replaced with the rest, as glibc asks of a replacement.
extern "C" {
void free(void* p) { __libc_free(p); }
void* malloc(size_t n) {
    counted(n);
    return __libc_malloc(n);
}
void* calloc(size_t count, size_t size) {
    // The product serves only the size shown in a trace; glibc gets the two factors and makes its
    // own overflow check.
    counted(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t n) {
    // Each call counts as one allocation, whether the block grows, shrinks or stays in place.
    counted(n);
    return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
    counted(n);
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
    counted(n);
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, but 48 & 47 is 32 and
    // is refused. Refused requests are not counted, and errors are returned as codes with *out
    // left alone.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    counted(n);
    void* p = __libc_memalign(alignment, n);
    if (!p && n) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif
