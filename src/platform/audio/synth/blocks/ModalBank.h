#pragma once

#include "platform/audio/synth/blocks/Envelope.h"
#include "platform/audio/synth/blocks/FastSine.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/VoicePool.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace nh::audio {

// A fixed pool of decaying, optionally gliding sinusoids: bubbles, resonances of struck objects,
// bowl partials, heart thumps. Triggering never allocates; when the pool is full the oldest voice
// is replaced.
class ModalBank {
public:
    struct Mode {
        float frequency = 440.0f;
        float glide = 1.0f; // frequency ratio reached after `decay` seconds
        float amplitude = 0.1f;
        float attack = 0.0f;
        float decay = 0.05f;
        float pan = 0.0f;
    };

    void prepare(float sampleRate) {
        sampleRate_ = sampleRate;
        clear();
    }
    void clear() { voices_.clear(); }

    void trigger(const Mode& mode) {
        Voice& voice = voices_.start();
        voice.phase = 0.0f;
        voice.increment = mode.frequency / sampleRate_;
        voice.incrementFactor =
            std::pow(std::fmax(mode.glide, 0.01f), 1.0f / (mode.decay * sampleRate_));
        voice.envelope.trigger(mode.amplitude, mode.attack, mode.decay, sampleRate_);
        voice.panner = Panner::at(mode.pan);
    }

    void process(float& left, float& right) {
        voices_.forEachActive([&](Voice& voice) {
            const float sample = fastSine(voice.phase) * voice.envelope.next();
            voice.phase = advancePhase(voice.phase, voice.increment);
            voice.increment = std::fmin(voice.increment * voice.incrementFactor, 0.45f);
            left += sample * voice.panner.left;
            right += sample * voice.panner.right;
            return voice.envelope.finished();
        });
    }

private:
    struct Voice {
        bool active = false;
        float phase = 0.0f;
        float increment = 0.0f;
        float incrementFactor = 1.0f;
        Envelope envelope;
        Panner panner;
    };

    VoicePool<Voice, 48> voices_;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
