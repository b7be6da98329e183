#pragma once

#include <cmath>

namespace nh::audio {

// Attack-decay envelope as a difference of two exponentials: rises in about `attack` seconds and
// falls by 60 dB over `decay` seconds. Cheap enough for banks of short events.
class Envelope {
public:
    void trigger(float peak, float attackSeconds, float decaySeconds, float sampleRate) {
        const float log1000 = 6.9077553f;
        decayFactor_ = std::exp(-log1000 / (std::fmax(decaySeconds, 1e-4f) * sampleRate));
        attackFactor_ =
            attackSeconds > 0.0f ? std::exp(-4.0f / (attackSeconds * sampleRate)) : 0.0f;
        decayLevel_ = peak;
        attackLevel_ = attackSeconds > 0.0f ? peak : 0.0f;
        floor_ = std::fabs(peak) * 1e-3f;
    }
    float next() {
        const float value = decayLevel_ - attackLevel_;
        decayLevel_ *= decayFactor_;
        attackLevel_ *= attackFactor_;
        return value;
    }
    bool finished() const { return std::fabs(decayLevel_) <= floor_; }
    void stop() { decayLevel_ = attackLevel_ = floor_ = 0.0f; }

private:
    float decayLevel_ = 0.0f;
    float attackLevel_ = 0.0f;
    float decayFactor_ = 0.0f;
    float attackFactor_ = 0.0f;
    float floor_ = 0.0f;
};

} // namespace nh::audio
