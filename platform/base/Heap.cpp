/*
 * Trims the heap under glibc and does nothing elsewhere.
 */
#include "base/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace base {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace base
