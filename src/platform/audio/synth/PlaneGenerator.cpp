/*
 * Sums filtered pink noise, separate for each channel, with high-passed hiss and two engine tones
 * that go equally to both channels. Reset picks the first engine's pitch once; after that the
 * control step moves only the second engine's frequency, and the difference between them is the
 * beat rate. Phases and filter states persist across control steps and render calls, so the sound
 * continues without a jump.
 */
#include "platform/audio/synth/PlaneGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

namespace nh::audio {

void PlaneGenerator::onPrepare() {
    roarNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    roarNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    hissNoise_.prepare(ColouredNoise::Colour::White, sampleRate());
    roarPeak_.setBandpass(0, 180.0f, 0.8f, sampleRate());
    roarPeak_.setBandpass(1, 200.0f, 0.8f, sampleRate());
    roarLow_.setLowpass(0, 650.0f, 0.6f, sampleRate());
    roarLow_.setLowpass(1, 700.0f, 0.6f, sampleRate());
    hissFilter_.setHighpass(4000.0f, 0.7f, sampleRate());
    beatDrift_.prepare(20.0f, controlRate());
}

void PlaneGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x706c616eULL);
    roarNoiseLeft_.reset();
    roarNoiseRight_.reset();
    hissNoise_.reset();
    roarPeak_.clear();
    roarLow_.clear();
    hissFilter_.clear();
    enginePhaseA_ = 0.0f;
    enginePhaseB_ = random_.uniform();
    engineHzA_ = random_.range(95.0f, 125.0f);
    beatDrift_.reset(random_);
    // Comes last because the second engine's frequency is derived from the first one's pitch and
    // the reset drift.
    onControl();
}

void PlaneGenerator::onControl() {
    engineHzB_ = engineHzA_ + 1.15f + 0.85f * beatDrift_.advance(random_); // a 0.3-2 Hz beat
}

void PlaneGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        enginePhaseA_ = advancePhase(enginePhaseA_, engineHzA_ / sampleRate());
        enginePhaseB_ = advancePhase(enginePhaseB_, engineHzB_ / sampleRate());
        // The second engine's fundamental has half weight, so the beat swings between 0.025 and
        // 0.075 and never cancels fully. Advancing a phase by twice itself triples it, which adds
        // each engine's third harmonic.
        const float engines = 0.05f * (fastSine(enginePhaseA_) + 0.5f * fastSine(enginePhaseB_)) +
                              0.03f * (fastSine(advancePhase(enginePhaseA_, 2.0f * enginePhaseA_)) +
                                       fastSine(advancePhase(enginePhaseB_, 2.0f * enginePhaseB_)));
        // Hiss, left and right noise draw from one generator in this order, so reordering them
        // changes the output for a given seed.
        const float hiss = 0.008f * hissFilter_.process(hissNoise_.next(random_));
        const float noiseLeft = roarNoiseLeft_.next(random_);
        const float noiseRight = roarNoiseRight_.next(random_);
        const StereoSample noise = {noiseLeft, noiseRight};
        // The fuselage passes little above a few hundred hertz: the roar is broad but dark.
        const StereoSample roar = roarLow_.process(0.6f * roarPeak_.process(noise) + 0.3f * noise);
        out[2 * i] = roar[0] + engines + hiss;
        out[2 * i + 1] = roar[1] + engines + hiss;
    }
}

} // namespace nh::audio
