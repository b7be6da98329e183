#pragma once

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/Envelope.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/VoicePool.h"

#include <array>
#include <cstddef>

namespace nh::audio {

// A fixed pool of short noise bursts, each through its own band-pass: drop impacts, crackles,
// ticks, rustles, clicks of hail. Triggering never allocates; a full pool replaces its oldest.
class BurstBank {
public:
    struct Burst {
        float amplitude = 0.1f;
        float attack = 0.0f;
        float decay = 0.002f;
        float centre = 3000.0f; // band-pass centre in Hz; 0 leaves the noise white
        float q = 1.0f;
        float pan = 0.0f;
    };

    void prepare(float sampleRate) {
        sampleRate_ = sampleRate;
        clear();
    }
    void clear() { voices_.clear(); }

    void trigger(const Burst& burst) {
        Voice& voice = voices_.start();
        voice.filtered = burst.centre > 0.0f;
        voice.filter.clear();
        if (voice.filtered) {
            voice.filter.setBandpass(burst.centre, burst.q, sampleRate_);
        }
        voice.envelope.trigger(burst.amplitude, burst.attack, burst.decay, sampleRate_);
        voice.panner = Panner::at(burst.pan);
    }

    void process(Pcg32& random, float& left, float& right) {
        voices_.forEachActive([&](Voice& voice) {
            float sample = random.bipolar() * voice.envelope.next();
            if (voice.filtered) {
                sample = voice.filter.process(sample);
            }
            left += sample * voice.panner.left;
            right += sample * voice.panner.right;
            return voice.envelope.finished();
        });
    }

private:
    struct Voice {
        bool active = false;
        bool filtered = false;
        Biquad filter;
        Envelope envelope;
        Panner panner;
    };

    VoicePool<Voice, 48> voices_;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
