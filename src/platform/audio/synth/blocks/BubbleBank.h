#pragma once

#include "platform/audio/synth/blocks/FastSine.h"
#include "platform/audio/synth/blocks/Panner.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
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
        cosine_.fill(0.0f);
        sine_.fill(0.0f);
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
        // Four voices at a time; the slots past the last sounding voice hold silence.
        Quad sumLeft{};
        Quad sumRight{};
        for (std::size_t i = 0; i < count_; i += kLanes) {
            const Quad turnCos = load(turnCos_, i);
            const Quad turnSin = load(turnSin_, i);
            const Quad cosine = load(cosine_, i);
            const Quad sine = load(sine_, i);
            const Quad c = turnCos * cosine - turnSin * sine;
            const Quad s = turnSin * cosine + turnCos * sine;
            store(cosine_, i, c);
            store(sine_, i, s);
            sumLeft += s * load(left_, i);
            sumRight += s * load(right_, i);
        }
        left += (sumLeft[0] + sumLeft[2]) + (sumLeft[1] + sumLeft[3]);
        right += (sumRight[0] + sumRight[2]) + (sumRight[1] + sumRight[3]);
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
        cosine_[from] = sine_[from] = 0.0f; // a silent slot stays silent when turned
    }

    static constexpr std::size_t kLanes = 4;
    static_assert(kVoices % kLanes == 0);
    using Quad = float __attribute__((vector_size(16)));
    using Lane = std::array<float, kVoices>;
    static Quad load(const Lane& lane, std::size_t i) {
        Quad quad;
        std::memcpy(&quad, lane.data() + i, sizeof quad);
        return quad;
    }
    static void store(Lane& lane, std::size_t i, Quad quad) {
        std::memcpy(lane.data() + i, &quad, sizeof quad);
    }
    Lane cosine_{}, sine_{}, turnCos_{}, turnSin_{}, increment_{}, glide_{}, radius_{}, floor_{},
        left_{}, right_{};
    std::size_t count_ = 0;
    std::size_t framesToRetune_ = 0;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
