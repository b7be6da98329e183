#include "platform/audio/synth/FrogChorus.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace nh::audio {

namespace {
constexpr float kGlottalWidth = 0.2f; // share of the glottal period the pulse lasts
} // namespace

void FrogChorus::prepare(float sampleRate, std::size_t frogs, float level) {
    sampleRate_ = 0.5f * sampleRate; // calls stay under 4 kHz: half the output rate suffices
    count_ = std::clamp<std::size_t>(frogs, 1, kMaxFrogs);
    level_ = level;
    for (auto* throat : {&throatLeft_, &throatRight_}) {
        (*throat)[0].setHighpass(800.0f, 0.7f, sampleRate_);
        (*throat)[1].setHighpass(800.0f, 0.7f, sampleRate_);
        (*throat)[2].setLowpass(3000.0f, 0.7f, sampleRate_);
    }
}

void FrogChorus::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x66726f67ULL);
    for (std::size_t i = 0; i < throatLeft_.size(); ++i) {
        throatLeft_[i].clear();
        throatRight_[i].clear();
    }
    halfRateLeft_.reset();
    throatQuietSamples_ = 0.0f;
    halfRateRight_.reset();
    for (std::size_t i = 0; i < count_; ++i) {
        Frog& frog = frogs_[i];
        frog.formantLow.clear();
        frog.formantHigh.clear();
        frog.formantLow.setBandpass(random_.range(1000.0f, 1500.0f), 3.0f, sampleRate_);
        frog.formantHigh.setBandpass(random_.range(1800.0f, 2800.0f), 4.0f, sampleRate_);
        frog.panner = Panner::at(random_.range(-0.95f, 0.95f));
        frog.gain = random_.logRange(0.15f, 1.0f);
        frog.pitchHz = random_.range(100.0f, 250.0f);
        frog.pulseRateHz = random_.range(15.0f, 40.0f);
        frog.pulsesLeft = 0;
        frog.ringSamples = 0.0f;
        frog.samplesWaiting = random_.range(0.1f, 4.0f) * sampleRate_;
        frog.random.reseed(seed + i, 0x63726f61ULL); // its own stream: frogs render one by one
    }
    // Near and far frogs in any mix, at one overall level.
    float power = 0.0f;
    for (std::size_t i = 0; i < count_; ++i) {
        power += frogs_[i].gain * frogs_[i].gain;
    }
    const float normalise = level_ * std::sqrt(0.3f * static_cast<float>(count_) / power);
    for (std::size_t i = 0; i < count_; ++i) {
        frogs_[i].gain *= normalise;
    }
}

void FrogChorus::startCall(Frog& frog) {
    frog.pulsesLeft = 5 + static_cast<int>(frog.random.next() % 11);
    frog.pulsePhase = 0.0f;
    frog.glottalPhase = 0.0f;
}

float FrogChorus::render(Frog& frog) {
    if (frog.pulsesLeft == 0) {
        frog.samplesWaiting -= 1.0f;
        if (frog.samplesWaiting <= 0.0f) {
            startCall(frog);
        }
        // The formants ring on briefly after a call; after that a silent frog costs nothing.
        if (frog.ringSamples <= 0.0f) {
            return 0.0f;
        }
        frog.ringSamples -= 1.0f;
        return frog.gain * (frog.formantLow.process(0.0f) + frog.formantHigh.process(0.0f));
    }
    // The croak pulse swells and fades over the first 85% of its period.
    const float pulseProgress = frog.pulsePhase / 0.85f;
    const float swell = pulseProgress < 1.0f ? fastSine(0.5f * pulseProgress) : 0.0f;
    frog.glottalPhase =
        advancePhase(frog.glottalPhase, frog.pitchHz * (1.0f + 0.08f * swell) / sampleRate_);
    const float glottal = frog.glottalPhase < kGlottalWidth
                              ? fastSine(0.5f * frog.glottalPhase / kGlottalWidth)
                              : 0.0f;
    const float excitation = swell * (glottal + 0.3f * frog.random.bipolar());
    frog.pulsePhase += frog.pulseRateHz / sampleRate_;
    if (frog.pulsePhase >= 1.0f) {
        frog.pulsePhase -= 1.0f;
        if (--frog.pulsesLeft == 0) {
            frog.ringSamples = 0.05f * sampleRate_;
            frog.samplesWaiting = frog.random.range(2.0f, 9.0f) * sampleRate_;
        }
    }
    return frog.gain *
           (frog.formantLow.process(excitation) + 0.8f * frog.formantHigh.process(excitation));
}

void FrogChorus::computeSample() {
    float left = 0.0f;
    float right = 0.0f;
    bool sounding = false;
    for (std::size_t f = 0; f < count_; ++f) {
        Frog& frog = frogs_[f];
        const float sample = render(frog);
        sounding = sounding || sample != 0.0f;
        left += sample * frog.panner.left;
        right += sample * frog.panner.right;
    }
    // When the whole pond is silent and the throat filters have rung out, skip them.
    throatQuietSamples_ = sounding ? 0.0f : throatQuietSamples_ + 1.0f;
    if (throatQuietSamples_ > 0.02f * sampleRate_) {
        sampleLeft_ = sampleRight_ = 0.0f;
        return;
    }
    // The buzz's fundamental stays in the throat and its breath is soft: the call is heard
    // through its formants.
    for (std::size_t k = 0; k < throatLeft_.size(); ++k) {
        left = throatLeft_[k].process(left);
        right = throatRight_[k].process(right);
    }
    sampleLeft_ = left;
    sampleRight_ = right;
}

void FrogChorus::render(StereoBlock& block, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        block.left[i] += halfRateLeft_.next([this] {
            computeSample();
            return sampleLeft_;
        });
        block.right[i] += halfRateRight_.next([this] { return sampleRight_; });
    }
}

} // namespace nh::audio
