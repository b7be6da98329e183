/*
 * Renders surf from two wave slots that take turns. At the control rate a countdown starts the
 * next wave, and shape turns each wave's age into gains and filter cutoffs. The render loop
 * applies these to pink noise, high-passed foam noise and a low swell. All random draws come from
 * random_, so their order is part of what a seed reproduces. Preparing must precede resetting,
 * because onReset already runs a control step that needs the rates.
 */
#include "platform/audio/synth/SeaGenerator.h"

#include "platform/audio/synth/blocks/Panner.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

namespace {
constexpr float kDistantSurf = 0.007f;
// The hiss of foam draining on the rest of the beach, under every wave.
constexpr float kDistantFoam = 0.08f;
} // namespace

void SeaGenerator::onPrepare() {
    for (std::size_t side = 0; side < 2; ++side) {
        pink_[side].prepare(ColouredNoise::Colour::Pink, sampleRate());
        hissFilter_[side].setCutoff(3000.0f, sampleRate());
        pinkFloor_[side].setHighpass(250.0f, 0.6f, sampleRate());
    }
    brown_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    swellFilter_.setCutoff(120.0f, sampleRate());
    fizzClock_.prepare(sampleRate());
    churn_.prepare(0.1f, controlRate());
    fizz_.prepare(0.02f, sampleRate());
    for (OnePole& smoothing : fizzSmoothing_) {
        smoothing.setCutoff(120.0f, sampleRate());
    }
}

// Starts a new wave in a used slot, leaving the gains to shape and the filter memory as it was.
// With two slots and cycles of at least 6 s, the wave being replaced is at least 12 s old, so its
// hiss has decayed to about 3 percent or less.
void SeaGenerator::arrive(Wave& wave) {
    wave.age = 0.0f;
    wave.approach = random_.range(1.5f, 3.0f);
    wave.size = random_.range(0.85f, 1.0f);
    wave.crashDecay = random_.range(0.9f, 1.1f);
    wave.drainDecay = random_.range(2.35f, 2.65f);
    wave.panner = Panner::at(random_.range(-0.7f, 0.7f));
}

float SeaGenerator::nextCycle() {
    if (cyclesDealt_ == kDeck) {
        // Each share is 2 s wide, so one deck holds a cycle from each of 6-8, 8-10, 10-12 and
        // 12-14 s.
        const float share = (kLongestCycle - kShortestCycle) / static_cast<float>(kDeck);
        for (std::size_t i = 0; i < kDeck; ++i) {
            cycles_[i] = kShortestCycle + share * (static_cast<float>(i) + random_.uniform());
        }
        // Fisher-Yates shuffle; without it the cycles would come in rising order.
        for (std::size_t i = kDeck - 1; i > 0; --i) {
            std::swap(cycles_[i], cycles_[random_.next() % (i + 1)]);
        }
        cyclesDealt_ = 0;
    }
    return cycles_[cyclesDealt_++];
}

void SeaGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x77617665ULL);
    for (Wave& wave : waves_) {
        // A fresh Wave is 1e9 s old, which takes its decay terms to zero, so the unused slot adds
        // only the distant surf.
        wave = Wave{};
    }
    for (std::size_t side = 0; side < 2; ++side) {
        pink_[side].reset();
        hissFilter_[side].reset();
        pinkFloor_[side].clear();
    }
    brown_.reset();
    swellFilter_.reset();
    fizz_.clear();
    churn_.reset(random_);
    for (OnePole& smoothing : fizzSmoothing_) {
        smoothing.reset();
    }
    // Start in the middle of a wave, so that the first second is not silent.
    nextWave_ = 1;
    arrive(waves_[0]);
    waves_[0].age = waves_[0].approach * 0.6f;
    // Marks the deck as used up, so that nextCycle deals a new one; cycles left from before the
    // reset would make the result depend on more than the seed.
    cyclesDealt_ = kDeck;
    // The opening wave's age counts towards its cycle: with an approach of 2 s it is 1.2 s old, so
    // a 7 s cycle leaves 5.8 s.
    secondsToNextWave_ = nextCycle() - waves_[0].age;
    // Gives the fizz clock its rate ahead of the clock's own reset.
    onControl();
    fizzClock_.reset(random_);
}

// Level and brightness of one wave at its age: rising rush, break, draining hiss.
void SeaGenerator::shape(Wave& wave) {
    float cutoff = 600.0f;
    if (wave.age < wave.approach) {
        // Halfway up, the squared rise gives a gain of 0.0625 times the size, a quarter of its
        // value at the break, and a cutoff of 1300 Hz.
        const float rising = wave.age / wave.approach;
        wave.bodyGain = 0.25f * wave.size * rising * rising;
        wave.hissGain = 0.0f;
        cutoff = 600.0f + 1400.0f * rising;
    } else {
        const float since = wave.age - wave.approach;
        // A fast attack times a slower decay: with a crashDecay of 1 s this peaks near 0.75 about
        // 0.2 s after the break, which takes the cutoff to about 4.1 kHz.
        const float crash = (1.0f - std::exp(-since / 0.08f)) * std::exp(-since / wave.crashDecay);
        // The breaking water churns: its roar fluctuates within each tenth of a second.
        const float churn = 1.0f + 0.6f * churn_.advance(random_);
        // The first term starts at the level where the rise ended and crash starts at zero, so the
        // gain does not jump at the break.
        wave.bodyGain = wave.size * (0.25f * std::exp(-since / 0.8f) + crash * churn);
        wave.hissGain =
            wave.size * (1.0f - std::exp(-since / 0.6f)) * std::exp(-since / wave.drainDecay);
        cutoff = 1500.0f + 3500.0f * crash;
    }
    // Waves breaking further along the shore never quite fall silent.
    wave.bodyGain += kDistantSurf;
    const Panner& panner = wave.panner;
    wave.body[0].setLowpass(cutoff, 0.6f, sampleRate());
    wave.body[1].setLowpass(cutoff * 1.05f, 0.6f, sampleRate());
    // Adds to what the other wave left, so onControl must set hissGain_ back to the foam floor
    // before it shapes the waves.
    hissGain_[0] += wave.hissGain * panner.left;
    hissGain_[1] += wave.hissGain * panner.right;
}

void SeaGenerator::onControl() {
    const float step = 1.0f / controlRate();
    secondsToNextWave_ -= step;
    if (secondsToNextWave_ <= 0.0f) {
        arrive(waves_[nextWave_]);
        nextWave_ = (nextWave_ + 1) % waves_.size();
        secondsToNextWave_ = nextCycle();
    }
    hissGain_ = {kDistantFoam, kDistantFoam};
    float body = 0.0f;
    for (Wave& wave : waves_) {
        wave.age += step;
        shape(wave);
        body += wave.bodyGain;
    }
    swellGain_ = 0.008f * body;
    // Foam bursts in a fizz of tiny bubbles while the water drains.
    fizzClock_.setRate(1.0f + 400.0f * (hissGain_[0] + hissGain_[1]));
}

void SeaGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        if (fizzClock_.tick(random_)) {
            fizz_.strike(random_.range(0.0f, 3.0f), Panner::at(random_.bipolar()));
        }
        const float swell = swellGain_ * swellFilter_.lowpass(brown_.next(random_));
        for (std::size_t side = 0; side < 2; ++side) {
            // Both waves share this sample, but each filters it with its own state and cutoff.
            const float pink = pinkFloor_[side].process(pink_[side].next(random_));
            // Each burst swells over a few milliseconds: foam fizzes, it does not click.
            const float grain =
                fizzSmoothing_[side].lowpass(side == 0 ? fizz_.left() : fizz_.right());
            // The 0.2 keeps a steady hiss going between bursts.
            float sample = swell + 0.12f * hissGain_[side] * (0.2f + grain) *
                                       hissFilter_[side].highpass(random_.bipolar());
            for (Wave& wave : waves_) {
                const float gain = side == 0 ? wave.panner.left : wave.panner.right;
                sample += wave.bodyGain * gain * wave.body[side].process(pink);
            }
            out[2 * i + side] = sample;
        }
        // Once per frame, after both sides have read the bus.
        fizz_.advance();
    }
}

} // namespace nh::audio
