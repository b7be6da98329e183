#include "platform/process/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nh {

void HeapTrim::giveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void HeapTrim::mapLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedBytes); // A fixed limit: the C library no longer moves it
#endif
}

} // namespace nh
