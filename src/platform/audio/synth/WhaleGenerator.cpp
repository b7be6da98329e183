/*
 * Alternates between silence and a single gliding call. A countdown leads to a new call with
 * random pitch, length, place and roughness, and the end of that call sets the next countdown. The
 * mono call is panned, sent both dry and through the reverb, joined by a hum and low-passed at
 * each side.
 */
#include "platform/audio/synth/WhaleGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <cmath>

namespace nh::audio {

void WhaleGenerator::onPrepare() {
    humNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    waterLeft_.setLowpass(800.0f, 0.7f, sampleRate());
    waterRight_.setLowpass(800.0f, 0.7f, sampleRate());
    humFilter_.setBandpass(300.0f, 0.8f, sampleRate());
    ocean_.prepare(sampleRate(), 2.5f);
    ocean_.setDecay(6.0f, 2500.0f);
}

void WhaleGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x7768616cULL);
    humNoise_.reset();
    humFilter_.clear();
    waterLeft_.clear();
    waterRight_.clear();
    formant_.clear();
    ocean_.reset();
    calling_ = false;
    samplesWaiting_ = random_.range(0.5f, 2.0f) * sampleRate();
}

void WhaleGenerator::startCall() {
    fromHz_ = random_.logRange(260.0f, 560.0f);
    // The limits hold the glide's end in range: 560 Hz times 1.4 would be 784 and becomes 650,
    // while 260 times 0.7 would be 182 and becomes 220.
    toHz_ = std::fmin(650.0f, std::fmax(220.0f, fromHz_ * random_.logRange(0.7f, 1.4f)));
    callSeconds_ = random_.range(1.5f, 5.0f);
    callGain_ = random_.range(0.08f, 0.1f);
    formant_.setBandpass(random_.range(350.0f, 600.0f), 1.5f, sampleRate());
    panner_ = Panner::at(random_.range(-0.5f, 0.5f));
    roughHz_ = random_.range(18.0f, 45.0f);
    roughDepth_ = random_.range(0.3f, 0.9f);
    t_ = 0.0f;
    // Zero makes the first sample of the call compute its glide; otherwise the previous call's
    // last pitch would linger for some samples.
    glideCounter_ = 0;
    calling_ = true;
}

// Gives one mono sample and moves the call or the wait on by one. The sample that starts a call is
// still silent.
float WhaleGenerator::renderCall() {
    if (!calling_) {
        samplesWaiting_ -= 1.0f;
        if (samplesWaiting_ <= 0.0f) {
            startCall();
        }
        return 0.0f;
    }
    const float progress = t_ / callSeconds_;
    // The glide's curve changes slowly: computed every 32 samples.
    if ((glideCounter_++ & 31u) == 0) {
        // The raised cosine eases in and out, and the power makes the glide even in pitch, not in
        // hertz: halfway from 300 to 400 Hz it is at about 346 Hz.
        const float glide = 0.5f - 0.5f * std::cos(3.14159265f * progress);
        glideHz_ = fromHz_ * std::pow(toHz_ / fromHz_, glide);
    }
    const float vibrato = 0.03f * fastSine(vibratoPhase_);
    const float frequency = glideHz_ * (1.0f + vibrato);
    phase_ = advancePhase(phase_, frequency / sampleRate());
    vibratoPhase_ = advancePhase(vibratoPhase_, 5.0f / sampleRate());
    // Many calls are pulsed: a rough, burring amplitude at a few tens of hertz.
    roughPhase_ = advancePhase(roughPhase_, roughHz_ / sampleRate());
    // The burr only lowers the level: at a depth of 0.9 it swings between 0.1 and 1.
    const float rough = 1.0f - roughDepth_ * (0.5f + 0.5f * fastSine(roughPhase_));
    const float harmonics = fastSine(phase_) + 0.2f * fastSine(advancePhase(phase_, phase_)) +
                            0.05f * fastSine(advancePhase(phase_, 2.0f * phase_));
    // Half a sine cycle spans the call, rising from zero to full at the middle and back, so
    // neither end clicks.
    const float envelope = fastSine(0.5f * progress);
    t_ += 1.0f / sampleRate();
    if (t_ >= callSeconds_) {
        calling_ = false;
        // Silences last about as long as the calls, so the sea never falls quiet for long.
        samplesWaiting_ = callSeconds_ * random_.range(0.5f, 0.9f) * sampleRate();
    }
    const float tone = harmonics * envelope * rough * callGain_;
    // Half the tone bypasses the formant, so a call pitched far from its centre is still heard.
    return 0.5f * tone + formant_.process(tone);
}

void WhaleGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float call = renderCall();
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        ocean_.process(call * panner_.left, call * panner_.right, wetLeft, wetRight);
        // The hum skips the reverb and goes equally to both sides.
        const float hum = 0.04f * humFilter_.process(humNoise_.next(random_));
        // Water swallows the highs and the hydrophone the lowest rumble.
        out[2 * i] = waterLeft_.process(0.5f * call * panner_.left + 0.6f * wetLeft + hum);
        out[2 * i + 1] = waterRight_.process(0.5f * call * panner_.right + 0.6f * wetRight + hum);
    }
}

} // namespace nh::audio
