#include "platform/process/HeapTrim.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nh {
namespace {

long residentAnonymousKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) {
            return std::stol(line.substr(8));
        }
    }
    return -1;
}

// Freed blocks between blocks still in use are not the heap's top, which the C library gives
// back by itself: only the trim returns their pages.
TEST(HeapTrim, GivesBackTheFreePagesBetweenBlocksInUse) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's own heap only";
#endif
    if (residentAnonymousKb() < 0) {
        GTEST_SKIP() << "no /proc/self/status";
    }
    // Every other block freed: each free one lies between two in use, so none can merge
    // into the top.
    constexpr std::size_t blocks = 1024;
    constexpr std::size_t blockBytes = 64 * 1024; // Below the size the C library maps apart
    std::vector<void*> held(blocks);
    for (void*& block : held) {
        block = std::malloc(blockBytes);
        std::memset(block, 1, blockBytes);
    }
    for (std::size_t i = 0; i < blocks; i += 2) {
        std::free(held[i]);
        held[i] = nullptr;
    }
    const long before = residentAnonymousKb();
    HeapTrim::giveBackFreePages();
    const long after = residentAnonymousKb();
    for (void* block : held) {
        std::free(block);
    }
    const long freedKb = static_cast<long>(blocks / 2 * blockBytes / 1024);
    EXPECT_GT(before - after, freedKb * 3 / 4);
}

} // namespace
} // namespace nh
