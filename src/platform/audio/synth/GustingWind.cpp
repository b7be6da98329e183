#include "platform/audio/synth/GustingWind.h"

#include "platform/audio/synth/blocks/Decibels.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace nh::audio {

namespace {
constexpr float kReferenceSpeed = 20.0f; // m/s: the speed at which the layer gains are 1
// Aeolian tone of a wire or twig: f = 0.2 v / d, for three obstacle diameters (m).
constexpr std::array<float, 4> kObstacleDiameters = {0.0015f, 0.003f, 0.006f, 0.012f};
} // namespace

float GustingWind::meanSpeed(float intensity) {
    return logInterpolate(2.0f, 24.0f, intensity);
}

void GustingWind::prepare(float sampleRate, float controlRate) {
    sampleRate_ = sampleRate;
    walk_.prepare(20.0f, controlRate);
    controlStep_ = 1.0f / controlRate;
    turbulence_.prepare(0.35f, controlRate);
    whistleDrift_.prepare(7.0f, controlRate);
    for (Channel& channel : channels_) {
        channel.pink.prepare(ColouredNoise::Colour::Pink, sampleRate);
        channel.brown.prepare(ColouredNoise::Colour::Brown, sampleRate);
        channel.rumble.setCutoff(140.0f, sampleRate);
        channel.hiss.setCutoff(2000.0f, sampleRate);
    }
}

void GustingWind::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x67757374ULL);
    walk_.reset(random_);
    gustLength_ = 4.0f;
    gustAge_ = gustLength_; // in a lull
    gustPeak_ = 0.0f;
    secondsToGust_ = random_.range(0.0f, 4.0f);
    turbulence_.reset(random_);
    whistleDrift_.reset(random_);
    for (Channel& channel : channels_) {
        channel.pink.reset();
        channel.brown.reset();
        channel.rush.clear();
        channel.rumble.reset();
        channel.hiss.reset();
        channel.muffle.reset();
    }
    for (BandPass& whistle : whistles_) {
        whistle.clear();
    }
}

void GustingWind::setMuffle(float cutoffHz) {
    muffleHz_ = cutoffHz;
    if (cutoffHz > 0.0f) {
        for (Channel& channel : channels_) {
            channel.muffle.setCutoff(cutoffHz, sampleRate_);
        }
    }
}

// Gusts come every 5-9 s, each swelling and dying over 3-5 s: strong from second to second,
// steady from minute to minute, as gusts in a settled wind are.
float GustingWind::nextGust() {
    secondsToGust_ -= controlStep_;
    if (secondsToGust_ <= 0.0f) {
        gustAge_ = 0.0f;
        gustLength_ = random_.range(3.0f, 5.0f);
        gustPeak_ = random_.range(0.5f, 1.0f);
        secondsToGust_ = random_.range(5.0f, 9.0f);
    }
    gustAge_ += controlStep_;
    if (gustAge_ >= gustLength_) {
        return 0.0f;
    }
    const float swell = std::sin(std::numbers::pi_v<float> * gustAge_ / gustLength_);
    return gustPeak_ * swell * swell;
}

float GustingWind::control(float intensity) {
    const float lift = nextGust();
    const float speed =
        meanSpeed(intensity) * std::max(0.2f, 0.85f + 0.06f * walk_.advance(random_) + 0.6f * lift +
                                                  0.1f * turbulence_.advance(random_));
    const float relative = speed / kReferenceSpeed;
    const float centre = std::clamp(140.0f + 10.0f * speed, 150.0f, 600.0f);
    channels_[0].rush.set(centre, 0.6f, sampleRate_);
    channels_[1].rush.set(centre * 1.06f, 0.6f, sampleRate_);
    const float root = std::sqrt(relative);
    rushGain_ = 0.22f * relative * root;
    rumbleGain_ = 0.09f * relative * std::sqrt(root); // ~ relative^1.25
    hissGain_ = 0.003f * std::min(relative, 1.2f);
    const float drift = whistleDrift_.advance(random_);
    const float whistleLevel = 0.75f * whistleLevel_ * std::pow(relative, 1.2f) * (0.5f + lift);
    for (std::size_t i = 0; i < kWhistles; ++i) {
        const float pitch = 0.2f * speed / kObstacleDiameters[i] * (1.0f + 0.05f * drift);
        // Each obstacle whistles while its tone lies where vortices shed cleanly; faster air
        // hands the tone on to larger obstacles. A silent whistle is not retuned.
        const float clean = fadeIn(pitch, 120.0f, 250.0f) * (1.0f - fadeIn(pitch, 700.0f, 1100.0f));
        whistleGains_[i] = whistleLevel * clean;
        if (clean > 0.0f) {
            whistles_[i].set(std::clamp(pitch, 100.0f, 1200.0f), 60.0f, sampleRate_);
        }
    }
    return lift;
}

// Works on a local copy of the state, which the compiler can keep out of memory: the output
// buffer might otherwise alias it.
void GustingWind::process(float* interleavedStereo, std::size_t frames) {
    Pcg32 random = random_;
    std::array<Channel, 2> channels = channels_;
    std::array<BandPass, kWhistles> whistles = whistles_;
    const std::array<float, kWhistles> whistleGains = whistleGains_;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::array<float, 2> out{};
        std::array<float, 2> pink{};
        std::array<float, 2> noise{};
        random.bipolarPair(noise[0], noise[1]);
        for (std::size_t side = 0; side < 2; ++side) {
            Channel& channel = channels[side];
            const float white = noise[side];
            pink[side] = channel.pink.pink(white);
            out[side] = rumbleGain_ * channel.rumble.lowpass(channel.brown.brown(white)) +
                        rushGain_ * channel.rush.process(pink[side]) +
                        hissGain_ * channel.hiss.highpass(pink[side]);
        }
        for (std::size_t i = 0; i < kWhistles; ++i) {
            if (whistleGains[i] > 0.0f) {
                const float whistle = whistleGains[i] * whistles[i].process(pink[i % 2]);
                out[i % 2] += whistle * 0.8f;
                out[(i + 1) % 2] += whistle * 0.4f;
            }
        }
        if (muffleHz_ > 0.0f) {
            out[0] = channels[0].muffle.lowpass(out[0]);
            out[1] = channels[1].muffle.lowpass(out[1]);
        }
        interleavedStereo[2 * frame] += out[0];
        interleavedStereo[2 * frame + 1] += out[1];
    }
    random_ = random;
    channels_ = channels;
    whistles_ = whistles;
}

} // namespace nh::audio
