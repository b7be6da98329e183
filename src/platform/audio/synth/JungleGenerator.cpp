#include "platform/audio/synth/JungleGenerator.h"

#include "platform/audio/synth/FastSine.h"

#include <algorithm>

namespace nh::audio {

void JungleGenerator::onPrepare() {
    noise_.prepare(ColouredNoise::Colour::White, sampleRate());
    for (auto& cicada : cicadas_) {
        cicada.swell.prepare(12.0f, controlRate());
    }
    frogs_.prepare(sampleRate(), 8, 0.2f);
    birds_.prepare(sampleRate(), 4, 0.6f, 3.0f, 5.0f);
    dripClock_.prepare(sampleRate());
    dripClock_.setRate(2.0f);
    drips_.prepare(sampleRate());
    canopy_.prepare(sampleRate(), 1.8f);
    canopy_.setDecay(1.5f, 4000.0f);
}

void JungleGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x6a756e67ULL);
    noise_.reset();
    for (auto& cicada : cicadas_) {
        cicada.band.clear();
        cicada.band.setBandpass(random_.range(4000.0f, 8000.0f), 4.0f, sampleRate());
        cicada.swell.reset(random_);
        cicada.modulationHz = random_.range(30.0f, 200.0f);
        cicada.phase = 0.0f;
        cicada.pan = random_.range(-0.8f, 0.8f);
    }
    frogs_.reset(seed + 1);
    birds_.reset(seed + 2);
    drips_.clear();
    canopy_.reset();
    onControl();
    dripClock_.reset(random_);
}

void JungleGenerator::onControl() {
    for (auto& cicada : cicadas_) {
        cicada.gain = 0.15f * (0.75f + 0.25f * cicada.swell.advance(random_));
    }
}

void JungleGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        const float white = noise_.next(random_);
        for (auto& cicada : cicadas_) {
            const float pulse = 0.5f + 0.5f * fastSine(cicada.phase);
            cicada.phase = advancePhase(cicada.phase, cicada.modulationHz / sampleRate());
            const float sample = cicada.gain * pulse * cicada.band.process(white);
            left += sample * (0.5f - 0.4f * cicada.pan);
            right += sample * (0.5f + 0.4f * cicada.pan);
        }
        frogs_.process(left, right);
        birds_.process(left, right);
        if (dripClock_.tick(random_)) {
            drips_.trigger({.frequency = random_.range(800.0f, 2500.0f),
                            .glide = 1.3f,
                            .amplitude = random_.range(0.02f, 0.06f),
                            .attack = 0.0f,
                            .decay = 0.03f,
                            .pan = random_.range(-0.9f, 0.9f)});
        }
        drips_.process(left, right);
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        canopy_.process(left, right, wetLeft, wetRight);
        out[2 * i] = left + 0.3f * wetLeft;
        out[2 * i + 1] = right + 0.3f * wetRight;
    }
}

} // namespace nh::audio
