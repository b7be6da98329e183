#pragma once

namespace nh {

// Gives the free pages inside the heap back to the system. The C library only returns the
// free space at the heap's top by itself; what a burst of frees leaves between blocks still in
// use (a driver letting go of its compiler between the programs it keeps) stays resident until
// asked for. Main thread; it walks the free lists, so call it after such a burst, not per frame.
class HeapTrim {
public:
    static void giveBackFreePages();
};

} // namespace nh
