#pragma once

#include "platform/audio/synth/FastSine.h"
#include "platform/audio/synth/Panner.h"
#include "platform/audio/synth/blocks/DenseVoices.h"

#include <cmath>
#include <cstddef>

namespace nh::audio {

// Minnaert resonances of air bubbles entrained in water: each a sine that starts at its size's
// frequency, rises as the bubble nears the surface and dies away within milliseconds.
class BubbleBank {
public:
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
    void clear() { voices_.clear(); }
    std::size_t sounding() const { return voices_.size(); }

    void trigger(const Bubble& bubble) {
        Voice* voice = voices_.start();
        if (voice == nullptr) {
            return;
        }
        const float samples = std::fmax(bubble.decay, 1e-3f) * sampleRate_;
        const Panner panner = Panner::at(bubble.pan);
        voice->phase = 0.0f;
        voice->increment = bubble.frequency / sampleRate_;
        voice->incrementFactor = std::pow(std::fmax(bubble.rise, 0.01f), 1.0f / samples);
        voice->levelFactor = std::exp(-6.9077553f / samples);
        voice->left = bubble.amplitude * panner.left;
        voice->right = bubble.amplitude * panner.right;
        voice->floor = std::fabs(bubble.amplitude) * 1e-3f;
    }

    void process(float& left, float& right) {
        voices_.forEach([&](Voice& voice) {
            const float sine = fastSine(voice.phase);
            left += sine * voice.left;
            right += sine * voice.right;
            voice.phase = advancePhase(voice.phase, voice.increment);
            voice.increment = std::fmin(voice.increment * voice.incrementFactor, 0.45f);
            voice.left *= voice.levelFactor;
            voice.right *= voice.levelFactor;
            return std::fabs(voice.left) + std::fabs(voice.right) < voice.floor;
        });
    }

private:
    struct Voice {
        float phase = 0.0f;
        float increment = 0.0f;
        float incrementFactor = 1.0f;
        float levelFactor = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
        float floor = 0.0f;
    };

    DenseVoices<Voice, 32> voices_;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
