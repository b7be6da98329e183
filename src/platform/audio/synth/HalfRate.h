#pragma once

#include <cstddef>

namespace nh::audio {

// Runs a voice whose sound lies well below a quarter of the sample rate (talkers, birds) at half
// the rate: a new sample every other call, linearly interpolated between, for half the work.
// The images this leaves lie above three-quarters of the Nyquist frequency, softened further by
// the interpolation.
class HalfRate {
public:
    template <class Compute> float next(Compute&& compute) {
        odd_ = !odd_;
        if (odd_) {
            last_ = ahead_;
            ahead_ = compute();
            return last_;
        }
        return 0.5f * (last_ + ahead_);
    }
    void reset() { last_ = ahead_ = 0.0f, odd_ = false; }

    // Both held samples zero: while the source stays silent, so does the output.
    bool silent() const { return last_ == 0.0f && ahead_ == 0.0f; }
    // How many times next() will call its source over the coming frames.
    std::size_t computesIn(std::size_t frames) const {
        return odd_ ? frames / 2 : (frames + 1) / 2;
    }
    // Moves on as next() would over frames of a silent source.
    void skipSilence(std::size_t frames) { odd_ = odd_ != (frames % 2 == 1); }

private:
    float last_ = 0.0f;
    float ahead_ = 0.0f;
    bool odd_ = false;
};

} // namespace nh::audio
