#include "base/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace base {

void mapLargeBlocksApart() {
#if defined(__GLIBC__)
    // A picture of 128 x 128 pixels; a fixed size also stops the heap from raising it.
    constexpr int kLeastMappedBytes = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace base
