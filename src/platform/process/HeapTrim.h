#pragma once

namespace nh {

// Gives the free pages inside the heap back to the system. The C library only returns the
// free space at the heap's top by itself; what a burst of frees leaves between blocks still in
// use (a driver letting go of its compiler between the programs it keeps) stays resident until
// asked for. Main thread; it walks the free lists, so call it after such a burst, not per frame.
class HeapTrim {
public:
    static void giveBackFreePages();

    // Blocks of kMappedBytes and more get pages of their own, returned when freed. By default
    // the C library raises that limit each time such a block is freed, after which the blocks a
    // software rasteriser takes and frees every frame land between long-lived ones and keep the
    // heap spread out (3 to 4 MB of a scene's). Call once, before drawing starts.
    static constexpr int kMappedBytes = 64 * 1024;
    static void mapLargeBlocks();
};

} // namespace nh
