/*
 * Mixes a forest scene block by block. Frogs, birds and three cicadas go into a stereo scratch
 * block first; a second pass adds drips and murmur frame by frame, sends the sum through the
 * reverb and writes the output, which is low-passed last. Control ticks move only the cicadas'
 * gains, which the rendering then reads. Reset draws each cicada's pitch, pulse rate and place,
 * and tunes its filter from the sample rate.
 */
#include "platform/audio/synth/JungleGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <algorithm>

namespace nh::audio {

void JungleGenerator::onPrepare() {
    for (auto& cicada : cicadas_) {
        cicada.swell.prepare(5.0f, controlRate());
    }
    frogs_.prepare(sampleRate(), 3, 0.05f);
    birds_.prepare(sampleRate(), 3, 0.7f, 6.0f, 12.0f);
    dripClock_.prepare(sampleRate());
    dripClock_.setRate(2.0f);
    drips_.prepare(sampleRate());
    murmurNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    murmurLeft_.setLowpass(300.0f, 0.7f, sampleRate());
    murmurRight_.setLowpass(320.0f, 0.7f, sampleRate());
    canopy_.prepare(sampleRate(), 1.8f);
    canopy_.setDecay(1.5f, 4000.0f);
}

void JungleGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x6a756e67ULL);
    murmurNoise_.reset();
    murmurLeft_.clear();
    murmurRight_.clear();
    for (auto& cicada : cicadas_) {
        cicada.band.clear();
        cicada.carrierHz = random_.range(4300.0f, 6000.0f);
        cicada.carrierPhase = 0.0f;
        // Tuned for half the sample rate because sing() runs this filter only every other frame;
        // designed for the full rate, the band would land about an octave too low.
        cicada.band.setBandpass(cicada.carrierHz, 6.0f, 0.5f * sampleRate());
        // The cicada's index is added to the seed, so seed 10 gives 10, 11 and 12. Cicadas are
        // rendered one after another over a whole block: drawing from a shared generator would
        // make their noise depend on the block length.
        cicada.random.reseed(seed + static_cast<std::uint64_t>(&cicada - cicadas_.data()),
                             0x63696361ULL);
        cicada.halfRate.reset();
        cicada.swell.reset(random_);
        cicada.modulationHz = random_.range(30.0f, 200.0f);
        cicada.phase = 0.0f;
        // At least half way to one side, so no cicada sits in the centre.
        cicada.pan = (random_.chance(0.5f) ? 1.0f : -1.0f) * random_.range(0.5f, 1.0f);
    }
    frogs_.reset(seed + 1);
    birds_.reset(seed + 2);
    drips_.clear();
    canopy_.reset();
    top_.reset();
    // Sets the gains from the fresh swells, so that the first block does not start at the levels
    // from before the reset. It draws from random_, so its place here also fixes what the drip
    // clock draws next.
    onControl();
    dripClock_.reset(random_);
}

void JungleGenerator::onControl() {
    for (auto& cicada : cicadas_) {
        // A swell of 0 gives 0.1875, and one of 1 gives 0.25.
        cicada.gain = 0.25f * (0.75f + 0.25f * cicada.swell.advance(random_));
    }
}

// Tymbal clicks at the pulse rate ring the body's resonance: a pulsed carrier with a little rasp
// of noise around it, at half the output rate (it stays under 6.5 kHz).
float JungleGenerator::sing(Cicada& cicada) {
    const float rate = 0.5f * sampleRate();
    // Runs from 0 to 1 and is squared below, which narrows the pulses: half way up, 0.5 becomes
    // 0.25.
    const float pulse = 0.5f + 0.5f * fastSine(cicada.phase);
    cicada.phase = advancePhase(cicada.phase, cicada.modulationHz / rate);
    cicada.carrierPhase = advancePhase(cicada.carrierPhase, cicada.carrierHz / rate);
    const float rasp = cicada.band.process(cicada.random.bipolar());
    return cicada.gain * pulse * pulse * (0.2f * fastSine(cicada.carrierPhase) + rasp);
}

void JungleGenerator::onRender(float* out, std::size_t frames) {
    StereoBlock animals;
    frogs_.render(animals, frames);
    birds_.render(animals, frames);
    for (auto& cicada : cicadas_) {
        // The two gains add up to 1: a pan of 1 leaves 0.05 on the left and 0.95 on the right.
        const float toLeft = 0.5f - 0.45f * cicada.pan;
        for (std::size_t i = 0; i < frames; ++i) {
            // sing() runs on every other call, which is why it advances its phases at half the
            // sample rate.
            const float sample = cicada.halfRate.next([&] { return sing(cicada); });
            animals.left[i] += sample * toLeft;
            animals.right[i] += sample * (1.0f - toLeft);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        float left = animals.left[i];
        float right = animals.right[i];
        if (dripClock_.tick(random_)) {
            drips_.trigger({.frequency = random_.range(800.0f, 2500.0f),
                            .glide = 1.3f,
                            .amplitude = random_.range(0.02f, 0.06f),
                            .attack = 0.0f,
                            .decay = 0.03f,
                            .pan = random_.range(-0.9f, 0.9f)});
        }
        drips_.process(left, right);
        // The low murmur of the forest: distant water, wind in the high canopy.
        left += 0.006f * murmurLeft_.process(murmurNoise_.next(random_));
        // A second draw in the same frame: the sides take alternate samples of one noise, and so
        // differ.
        right += 0.006f * murmurRight_.process(murmurNoise_.next(random_));
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        canopy_.process(left, right, wetLeft, wetRight);
        out[2 * i] = left + 0.3f * wetLeft;
        out[2 * i + 1] = right + 0.3f * wetRight;
    }
    top_.process(out, frames);
}

} // namespace nh::audio
