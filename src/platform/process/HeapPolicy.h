#pragma once

namespace nh {

// How the heap gives memory back over a night-long run. The C library raises its threshold
// for giving a large block a mapping of its own each time such a block is freed, so that after
// the first full-window image was let go, later ones came from the heap and stayed resident
// once released; one heap shared by the worker threads keeps their idle reserves out as well.
class HeapPolicy {
public:
    // Before the first thread starts: blocks from kOwnMappingBytes on get a mapping of their
    // own (returned whole when freed), the heap's free top goes back from kTrimBytes on (high
    // enough that a frame's own coming and going does not shrink and regrow it), and the
    // threads share kArenas heaps.
    static void configureForLongRun();
    // Returns the free pages inside the heap to the system, after a burst of frees (a driver
    // letting go of its compiler, a scene replaced). Main thread; it takes a moment.
    static void giveBackFreePages();

    static constexpr int kOwnMappingBytes = 512 * 1024;
    static constexpr int kTrimBytes = 4 * 1024 * 1024;
    static constexpr int kArenas = 2;
};

} // namespace nh
