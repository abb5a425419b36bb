#include "main/LargeBlocks.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // Setting it also stops glibc from moving it (and the trim threshold with it) later on.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
