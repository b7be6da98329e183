#pragma once

#include "platform/audio/synth/blocks/FastSine.h"
#include "platform/audio/synth/blocks/Panner.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace nh::audio {

// Minnaert resonances of air bubbles entrained in water: each a sine that starts at its size's
// frequency, rises as the bubble nears the surface and dies away within milliseconds.
//
// Each bubble is a decaying phasor turned by a fixed complex factor every sample (four multiplies,
// no table or polynomial); its pitch glide is applied to that factor every kRetuneFrames frames,
// where finished bubbles are also retired. Voices are kept packed in arrays, so a dense
// population costs only what sounds. A full bank refuses new bubbles.
class BubbleBank {
public:
    static constexpr std::size_t kVoices = 32;
    static constexpr std::size_t kRetuneFrames = 32;

    struct Bubble {
        float frequency = 1000.0f;
        float rise = 1.0f; // frequency ratio reached after `decay` seconds
        float amplitude = 0.1f;
        float decay = 0.01f; // seconds to fall by 60 dB
        float pan = 0.0f;
    };

    void prepare(float sampleRate) {
        sampleRate_ = sampleRate;
        clear();
    }
    void clear() {
        count_ = 0;
        framesToRetune_ = 0;
    }
    std::size_t sounding() const { return count_; }

    void trigger(const Bubble& bubble) {
        if (count_ == kVoices) {
            return;
        }
        const std::size_t i = count_++;
        const float samples = std::fmax(bubble.decay, 1e-3f) * sampleRate_;
        const Panner panner = Panner::at(bubble.pan);
        cosine_[i] = std::fabs(bubble.amplitude);
        sine_[i] = 0.0f;
        increment_[i] = bubble.frequency / sampleRate_;
        glide_[i] =
            std::pow(std::fmax(bubble.rise, 0.01f), static_cast<float>(kRetuneFrames) / samples);
        radius_[i] = std::exp(-6.9077553f / samples);
        floor_[i] = cosine_[i] * 1e-3f;
        left_[i] = panner.left;
        right_[i] = panner.right;
        tune(i);
    }

    void process(float& left, float& right) {
        if (framesToRetune_ == 0) {
            retune();
            framesToRetune_ = kRetuneFrames;
        }
        --framesToRetune_;
        float sumLeft = 0.0f;
        float sumRight = 0.0f;
        for (std::size_t i = 0; i < count_; ++i) {
            const float c = turnCos_[i] * cosine_[i] - turnSin_[i] * sine_[i];
            const float s = turnSin_[i] * cosine_[i] + turnCos_[i] * sine_[i];
            cosine_[i] = c;
            sine_[i] = s;
            sumLeft += s * left_[i];
            sumRight += s * right_[i];
        }
        left += sumLeft;
        right += sumRight;
    }

private:
    // The per-sample turn: decay times a rotation by the current frequency.
    void tune(std::size_t i) {
        const float phase = increment_[i] < 0.45f ? increment_[i] : 0.45f;
        turnSin_[i] = radius_[i] * fastSine(phase);
        turnCos_[i] = radius_[i] * fastSine(advancePhase(phase, 0.25f));
    }

    void retune() {
        for (std::size_t i = 0; i < count_;) {
            const float level = cosine_[i] * cosine_[i] + sine_[i] * sine_[i];
            if (level < floor_[i] * floor_[i]) {
                moveInto(i, --count_);
                continue;
            }
            increment_[i] *= glide_[i];
            tune(i);
            ++i;
        }
    }

    void moveInto(std::size_t to, std::size_t from) {
        for (auto* array : {&cosine_, &sine_, &turnCos_, &turnSin_, &increment_, &glide_, &radius_,
                            &floor_, &left_, &right_}) {
            (*array)[to] = (*array)[from];
        }
    }

    using Lane = std::array<float, kVoices>;
    Lane cosine_{}, sine_{}, turnCos_{}, turnSin_{}, increment_{}, glide_{}, radius_{}, floor_{},
        left_{}, right_{};
    std::size_t count_ = 0;
    std::size_t framesToRetune_ = 0;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
