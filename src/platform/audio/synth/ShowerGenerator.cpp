/*
 * Mixes a shower from filtered pink noise, short impacts and drain tones, then adds a room reverb
 * fed by that mix. The control step only picks patter levels, which the render loop smooths for
 * each sample. The two event clocks run at constant rates, so these are set once in onPrepare. In
 * onReset, random_ is reseeded before the clocks draw from it, so that a seed repeats the same
 * events.
 */
#include "platform/audio/synth/ShowerGenerator.h"

#include <initializer_list>

namespace nh::audio {

void ShowerGenerator::onPrepare() {
    sprayNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    sprayNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    // The corners differ slightly between left and right, on top of the separate noise sources, so
    // the two sides do not sound alike.
    sprayHighLeft_.setHighpass(250.0f, 0.7f, sampleRate());
    sprayHighRight_.setHighpass(280.0f, 0.7f, sampleRate());
    sprayLowLeft_.setLowpass(6500.0f, 0.7f, sampleRate());
    sprayLowRight_.setLowpass(7000.0f, 0.7f, sampleRate());
    patter_.setTimeConstant(0.006f, sampleRate());
    impactClock_.prepare(sampleRate());
    impactClock_.setRate(400.0f);
    drainClock_.prepare(sampleRate());
    drainClock_.setRate(1.5f);
    impacts_.prepare(sampleRate());
    drain_.prepare(sampleRate());
    room_.prepare(sampleRate(), 0.35f);
    room_.setDecay(0.5f, 7000.0f);
}

void ShowerGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x73686f77ULL);
    sprayNoiseLeft_.reset();
    sprayNoiseRight_.reset();
    for (Biquad* filter : {&sprayHighLeft_, &sprayHighRight_, &sprayLowLeft_, &sprayLowRight_}) {
        filter->clear();
    }
    // The smoother starts at its target, so the spray opens at full level instead of fading in.
    patter_.reset(1.0f);
    patterTarget_ = 1.0f;
    // Zero makes the next control step draw a new level at once.
    patterTicks_ = 0;
    impacts_.clear();
    drain_.clear();
    room_.reset();
    impactClock_.reset(random_);
    drainClock_.reset(random_);
}

void ShowerGenerator::onControl() {
    // A new patter level roughly every 20 ms.
    if (patterTicks_ == 0) {
        patterTarget_ = random_.range(0.6f, 1.0f);
        // Holds a level for 20 to 29 control steps; a remainder of 7 gives 27. The counter is
        // unsigned, so it must be refilled before the decrement below, or it would wrap around.
        patterTicks_ = 20 + (random_.next() % 10);
    }
    --patterTicks_;
}

void ShowerGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        // The 6 ms smoothing rounds off the steps in patterTarget_, which would otherwise be heard
        // as clicks.
        const float patter = patter_.lowpass(patterTarget_);
        float left = 0.12f * patter *
                     sprayLowLeft_.process(sprayHighLeft_.process(sprayNoiseLeft_.next(random_)));
        float right =
            0.12f * patter *
            sprayLowRight_.process(sprayHighRight_.process(sprayNoiseRight_.next(random_)));
        if (impactClock_.tick(random_)) {
            impacts_.trigger({.amplitude = random_.logRange(0.02f, 0.12f),
                              .attack = 0.0f,
                              .decay = random_.range(0.0005f, 0.003f),
                              .centre = random_.logRange(500.0f, 4000.0f),
                              .q = 1.2f,
                              .pan = random_.range(-0.5f, 0.5f)});
        }
        if (drainClock_.tick(random_)) {
            drain_.trigger({.frequency = random_.range(300.0f, 900.0f),
                            .glide = 1.4f,
                            .amplitude = 0.04f,
                            .attack = 0.002f,
                            .decay = random_.range(0.02f, 0.05f),
                            .pan = random_.range(-0.3f, 0.3f)});
        }
        // Both banks add to left and right before the reverb runs, so impacts and bubbles ring in
        // the room as the spray does.
        impacts_.process(random_, left, right);
        drain_.process(left, right);
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        // The wet signal goes to variables of its own, which leaves the dry mix intact for the
        // weighted sum below.
        room_.process(left, right, wetLeft, wetRight);
        out[2 * i] = left + 0.35f * wetLeft;
        out[2 * i + 1] = right + 0.35f * wetRight;
    }
}

} // namespace nh::audio
