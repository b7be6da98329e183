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

    // Moves a silent source on over `frames` without computing it: its counter takes the steps
    // next() would make it take, one per computation, while `stays` holds after each. If the
    // silence would end within the frames, nothing changes and the caller renders them.
    template <class Stays>
    bool skipSilence(std::size_t frames, float& counter, float step, Stays&& stays) {
        if (!silent()) {
            return false;
        }
        float moved = counter;
        for (std::size_t k = odd_ ? frames / 2 : (frames + 1) / 2; k > 0; --k) {
            moved += step;
            if (!stays(moved)) {
                return false;
            }
        }
        counter = moved;
        odd_ = odd_ != (frames % 2 == 1);
        return true;
    }

private:
    float last_ = 0.0f;
    float ahead_ = 0.0f;
    bool odd_ = false;
};

} // namespace nh::audio
