#pragma once

#include <cstdint>

namespace nh {

// Seedable random numbers (PCG32), so a seeded run repeats exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t next();
    // Uniform in [min, max], both ends included.
    float range(float min, float max);
    // Uniform in [min, max); min when the range is empty.
    int range(int min, int max);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// Smooth two-dimensional gradient noise with values in about 0..1.
float perlinNoise(float x, float y);

} // namespace nh
