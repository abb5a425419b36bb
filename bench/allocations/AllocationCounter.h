#pragma once
// Counts heap allocations for the benchmarks. Linked into a binary, it replaces the global
// operator new in all its forms and, outside AddressSanitizer (which owns the C allocator
// there), malloc, calloc, realloc and the aligned allocations too, so that what C libraries
// such as SDL allocate is counted as well. Only threads that turned counting on are counted:
// a worker's allocations are not the frame's.
namespace bench {

// Counting on or off for the calling thread.
void countAllocations(bool on);
// Allocations counted so far, over every thread that counts.
long allocationCount();
// True when the C allocator is counted too (false under AddressSanitizer: operator new only).
bool countsMalloc();

// Where they come from: after each markAllocationFrame(), the first `perFrame` counted
// allocations print a backtrace to standard error (0, the default, prints none). Named
// functions in it need the binary's symbols exported (ENABLE_EXPORTS); pipe it through c++filt.
void traceAllocations(int perFrame);
void markAllocationFrame();

}  // namespace bench
