#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace nh::audio {

// An eight-line feedback delay network with Hadamard mixing and damped feedback. The delay memory
// is allocated in prepare(); processing and reset() never allocate. Used instead of library
// reverbs whose constructors rescale shared state.
class Reverb {
public:
    // roomScale stretches the delay lengths (1 is a mid-sized room of ~30-60 ms lines).
    void prepare(float sampleRate, float roomScale);
    void setDecay(float t60Seconds, float dampingHz);
    void reset();
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    static constexpr std::size_t kLines = 8;
    std::vector<float> memory_;
    std::array<std::size_t, kLines> offsets_{};
    std::array<std::size_t, kLines> lengths_{};
    std::array<std::size_t, kLines> cursors_{};
    std::array<float, kLines> feedback_{};
    std::array<float, kLines> damping_{};
    float dampingCoefficient_ = 0.5f;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
