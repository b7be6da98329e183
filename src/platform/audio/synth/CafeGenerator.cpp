/*
 * Mixes the café one sample at a time from talkers rendered ahead as a block, randomly timed
 * clinks and filtered pink noise. Clinks join the voices before the reverb, so both get the room's
 * tail, while the noise is added after it, dry and equal in both ears. The clock, the clinks and
 * the noise all draw from random_, so the order of draws decides what a given seed sounds like.
 */
#include "platform/audio/synth/CafeGenerator.h"

namespace nh::audio {

void CafeGenerator::onPrepare() {
    for (auto& talker : talkers_) {
        talker.prepare(sampleRate());
    }
    clinkClock_.prepare(sampleRate());
    clinkClock_.setRate(0.7f);
    clinks_.prepare(sampleRate());
    roomNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    roomFilter_.setLowpass(400.0f, 0.7f, sampleRate());
    room_.prepare(sampleRate(), 1.0f);
    room_.setDecay(1.0f, 5000.0f);
}

void CafeGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x63616665ULL);
    for (std::size_t i = 0; i < talkers_.size(); ++i) {
        // Distinct seeds keep the eight from speaking in unison; levels fall between 0.045 and
        // 0.15.
        talkers_[i].reset(seed * 31 + i, 0.15f * random_.range(0.3f, 1.0f));
    }
    clinks_.clear();
    roomNoise_.reset();
    roomFilter_.clear();
    room_.reset();
    clinkClock_.reset(random_);
}

// Cups and spoons: two or three inharmonic partials of a small struck vessel.
void CafeGenerator::clink() {
    const float base = random_.range(1800.0f, 4500.0f);
    const float amplitude = random_.range(0.01f, 0.04f);
    const float pan = random_.range(-0.8f, 0.8f);
    constexpr std::array<float, 3> kRatios = {1.0f, 2.32f, 3.87f};
    for (std::size_t i = 0; i < kRatios.size(); ++i) {
        // Higher partials start weaker and tend to ring shorter: a base of 2000 Hz gives 2000,
        // 4640 and 7740 Hz at amplitudes a, a/2 and a/3.
        clinks_.trigger({.frequency = base * kRatios[i],
                         .glide = 1.0f,
                         .amplitude = amplitude / static_cast<float>(i + 1),
                         .attack = 0.0f,
                         .decay = random_.range(0.2f, 0.6f) / static_cast<float>(i + 1),
                         .pan = pan});
    }
}

void CafeGenerator::onRender(float* out, std::size_t frames) {
    StereoBlock voices;
    for (auto& talker : talkers_) {
        talker.render(voices, frames);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        float left = voices.left[i];
        float right = voices.right[i];
        if (clinkClock_.tick(random_)) {
            clink();
        }
        clinks_.process(left, right);
        const float tone = 0.012f * roomFilter_.process(roomNoise_.next(random_));
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        room_.process(left, right, wetLeft, wetRight);
        out[2 * i] = 0.7f * left + 0.5f * wetLeft + tone;
        out[2 * i + 1] = 0.7f * right + 0.5f * wetRight + tone;
    }
}

} // namespace nh::audio
