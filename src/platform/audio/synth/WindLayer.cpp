/*
 * Turns an intensity into wind noise in two stages. The control step merges a slow walk and gusts
 * into one speed and derives filter centres and gains from it; the per-sample step shapes pink
 * noise with them and adds the result to the caller's values. Prepare first, since the tuning uses
 * the stored rate; until the first control step the gains are zero and the layer is silent.
 */
#include "platform/audio/synth/WindLayer.h"

#include "platform/audio/synth/blocks/Decibels.h"

#include <algorithm>

namespace nh::audio {

void WindLayer::prepare(float sampleRate, float controlRate) {
    sampleRate_ = sampleRate;
    walk_.prepare(6.0f, controlRate);
    gusts_.prepare(2.5f, controlRate);
    whistleDrift_.prepare(6.0f, controlRate);
    noiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate);
    noiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate);
    howlNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate);
}

// Filter memory is cleared but gains and tuning stay, so a control step should follow before the
// next sample.
void WindLayer::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x77696e64ULL);
    walk_.reset(random_);
    gusts_.reset(random_);
    whistleDrift_.reset(random_);
    noiseLeft_.reset();
    noiseRight_.reset();
    howlNoise_.reset();
    bodyLeft_.clear();
    bodyRight_.clear();
    howlFilter_.clear();
    for (auto& whistle : whistles_) {
        whistle.clear();
    }
    muffleLeft_.reset();
    muffleRight_.reset();
}

// Zero or less turns the muffle off. Call it after prepare, because the cutoff is worked out with
// the stored sample rate.
void WindLayer::setMuffle(float cutoffHz) {
    muffleHz_ = cutoffHz;
    if (cutoffHz > 0.0f) {
        muffleLeft_.setCutoff(cutoffHz, sampleRate_);
        muffleRight_.setCutoff(cutoffHz, sampleRate_);
    }
}

float WindLayer::control(float intensity) {
    const float gust = std::max(0.0f, gusts_.advance(random_));
    // Dropping the negative half leaves lulls, and squaring sharpens the peaks: at full intensity
    // a gust of 0.5 gives 0.2, a gust of 1 gives 0.8.
    const float gustFactor = gust * gust * (0.3f + 0.5f * intensity);
    const float speed =
        std::max(0.05f, (0.25f + 0.75f * intensity) * (1.0f + 0.08f * walk_.advance(random_)) +
                            0.25f * gustFactor);
    // At intensity 0.5 with no walk or gust, speed is 0.625, so the centre is 825 Hz and the body
    // gain about 0.23.
    const float centre = std::clamp(200.0f + 1000.0f * speed, 150.0f, 1600.0f);
    bodyLeft_.setBandpass(centre, 0.9f, sampleRate_);
    bodyRight_.setBandpass(centre * 1.07f, 0.9f, sampleRate_);
    bodyGain_ = 0.6f * speed * speed;

    const float drift = whistleDrift_.advance(random_);
    // The drift moves the two whistles in opposite directions, so they don't glide in parallel.
    whistles_[0].setBandpass(900.0f + 500.0f * drift + 400.0f * speed, 40.0f, sampleRate_);
    whistles_[1].setBandpass(1500.0f - 400.0f * drift + 500.0f * speed, 25.0f, sampleRate_);
    // Without walk or gusts, the whistles start above intensity 0.4, where speed passes 0.55.
    whistleGain_ = 1.2f * std::max(0.0f, speed - 0.55f);

    howlFilter_.setBandpass(80.0f + 180.0f * speed, 3.0f, sampleRate_);
    howlGain_ = 1.5f * fadeIn(intensity, 0.6f, 1.0f) * speed * speed;
    return gustFactor;
}

void WindLayer::process(float& left, float& right) {
    const float noiseL = noiseLeft_.next(random_);
    const float noiseR = noiseRight_.next(random_);
    float windLeft = bodyGain_ * bodyLeft_.process(noiseL);
    float windRight = bodyGain_ * bodyRight_.process(noiseR);
    if (whistleGain_ > 0.0f) {
        const float whistle =
            whistleGain_ * (whistles_[0].process(noiseL) + whistles_[1].process(noiseR));
        windLeft += whistle * 0.7f;
        windRight += whistle * 0.5f;
    }
    // The howl's noise draws from the shared generator only while it sounds, so intensity also
    // affects the random sequence the other noises get.
    if (howlGain_ > 0.0f) {
        const float howl = howlGain_ * howlFilter_.process(howlNoise_.next(random_));
        windLeft += howl;
        windRight += howl;
    }
    if (muffleHz_ > 0.0f) {
        windLeft = muffleLeft_.lowpass(windLeft);
        windRight = muffleRight_.lowpass(windRight);
    }
    left += windLeft;
    right += windRight;
}

} // namespace nh::audio
