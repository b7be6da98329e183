#include "platform/process/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nh {

void HeapPolicy::configureForLongRun() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes); // a fixed value also stops its rising
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void HeapPolicy::giveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace nh
