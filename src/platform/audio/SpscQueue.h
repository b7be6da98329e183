/*
 * Hands items from one thread to another through a fixed ring, synchronised only by two atomic
 * counters.
 */
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace nh::audio {

// Wait-free single-producer single-consumer ring of trivially copyable items. Storage is inline,
// so neither side ever allocates.
template <typename T, std::size_t Capacity> class SpscQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
    bool push(const T& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        // The counters run on past the capacity, so full and empty differ: with capacity 8, tail
        // 11 and head 3 mean full.
        if (tail - head_.load(std::memory_order_acquire) == Capacity) {
            return false;
        }
        items_[tail & (Capacity - 1)] = item;
        // Released only after the item is written, so a consumer that sees the new tail also sees
        // the item.
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool pop(T& item) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) {
            return false;
        }
        item = items_[head & (Capacity - 1)];
        // Frees the slot only once its item is copied out.
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<T, Capacity> items_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

} // namespace nh::audio
