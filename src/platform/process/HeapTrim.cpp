#include "platform/process/HeapTrim.h"

#include <cstdlib> // Defines __GLIBC__ where the C library is glibc: it must come before the test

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
