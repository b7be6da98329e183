/*
 * Trims the glibc heap, keeping no spare space at its top; elsewhere it does nothing.
 */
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

} // namespace nh
