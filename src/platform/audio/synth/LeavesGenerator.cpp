/*
 * Mixes a wind bed, randomly timed ticks and occasional clusters of crunches into interleaved
 * stereo. The control step turns the current gust into a tick rate and level, which the per-frame
 * loop then uses until the next step. One random stream, reseeded on reset, feeds both clocks and
 * the burst parameters, so adding or reordering draws changes the output for a given seed.
 */
#include "platform/audio/synth/LeavesGenerator.h"

#include <algorithm>

namespace nh::audio {

void LeavesGenerator::onPrepare() {
    breeze_.prepare(sampleRate(), controlRate());
    breeze_.setMuffle(1500.0f);
    rustleClock_.prepare(sampleRate());
    ticks_.prepare(sampleRate());
    crunchClock_.prepare(sampleRate());
    crunchClock_.setRate(0.12f);
    crunches_.prepare(sampleRate());
}

void LeavesGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x6c656166ULL);
    breeze_.reset(seed + 1);
    ticks_.clear();
    crunches_.clear();
    crunchesLeft_ = 0;
    samplesToCrunch_ = 0.0f;
    // Gives the rustle clock its rate from the freshly reset breeze before that clock is reset
    // below.
    onControl();
    rustleClock_.reset(random_);
    crunchClock_.reset(random_);
}

void LeavesGenerator::onControl() {
    const float gust = std::clamp(breeze_.control(0.35f), 0.0f, 1.5f);
    // Stir saturates at a gust of 0.3: calm air gives 0.4, so a rate of 358 and a level of 0.43,
    // while 0.3 and above give 1450 and 0.55.
    const float stir = std::min(1.0f, 0.4f + 2.0f * gust); // a few leaves always move
    rustleClock_.setRate(150.0f + 1300.0f * stir * stir);
    rustleLevel_ = 0.35f + 0.2f * stir;
}

void LeavesGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        breeze_.process(left, right);
        left *= 0.35f;
        right *= 0.35f;
        if (rustleClock_.tick(random_)) {
            ticks_.trigger({.amplitude = rustleLevel_ * random_.logRange(0.2f, 1.0f),
                            .attack = 0.0f,
                            .decay = random_.logRange(0.0006f, 0.003f),
                            .centre = random_.logRange(1500.0f, 7000.0f),
                            .q = 1.2f,
                            .pan = random_.range(-1.0f, 1.0f)});
        }
        ticks_.process(random_, left, right);
        if (crunchClock_.tick(random_)) {
            // Yields 8 to 27 crunches; a clock tick during a running cluster replaces the
            // remaining count instead of adding to it.
            crunchesLeft_ = 8 + static_cast<int>(random_.next() % 20);
        }
        // Counts down even between clusters, so a new cluster starts in the same frame unless the
        // last gap is still running.
        samplesToCrunch_ -= 1.0f;
        if (crunchesLeft_ > 0 && samplesToCrunch_ <= 0.0f) {
            crunches_.trigger({.amplitude = random_.logRange(0.05f, 0.25f),
                               .attack = 0.0f,
                               .decay = random_.range(0.002f, 0.01f),
                               .centre = random_.range(1500.0f, 6000.0f),
                               .q = 1.5f,
                               .pan = random_.range(-0.3f, 0.3f)});
            --crunchesLeft_;
            samplesToCrunch_ = random_.range(0.003f, 0.02f) * sampleRate();
        }
        crunches_.process(random_, left, right);
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
