#pragma once

#include <cmath>
#include <cstdint>

namespace nh::audio {

// Per-instance PCG32 (XSH-RR): fast, lock-free and reproducible, unlike the C library's rand().
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed = 0x853c49e6748fea9bULL,
                   std::uint64_t stream = 0xda3e39cb94b95bdbULL) {
        reseed(seed, stream);
    }

    void reseed(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL) {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        next();
        state_ += seed;
        next();
    }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

    // Uniform in [0, 1).
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    // Two values uniform in [-1, 1) from one draw, 16 bits each: as fine a grain as 16-bit audio,
    // for the pairs of noise samples (left and right) the textures take every frame.
    void bipolarPair(float& first, float& second) {
        constexpr float kStep = 2.0f / 65536.0f;
        const std::uint32_t bits = next();
        first = static_cast<float>(bits >> 16u) * kStep - 1.0f;
        second = static_cast<float>(bits & 0xffffu) * kStep - 1.0f;
    }
    float range(float low, float high) { return low + (high - low) * uniform(); }
    bool chance(float probability) { return uniform() < probability; }
    // Waiting time of a Poisson process with the given rate, in the rate's time unit.
    float exponential(float rate) { return -std::log(1.0f - uniform()) / rate; }
    // Log-uniform: equal probability per octave between low and high.
    float logRange(float low, float high) { return low * std::pow(high / low, uniform()); }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

} // namespace nh::audio
