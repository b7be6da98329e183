#include "platform/audio/synth/WaterfallGenerator.h"

#include <initializer_list>

#include "platform/audio/synth/Decibels.h"

namespace nh::audio {

namespace {
constexpr std::array<float, 3> kBandLevelsDb = {-4.0f, -9.0f, -17.0f};
}

void WaterfallGenerator::onPrepare() {
    for (auto& channel : channels_) {
        channel.pink.prepare(ColouredNoise::Colour::Pink, sampleRate());
        channel.white.prepare(ColouredNoise::Colour::White, sampleRate());
        channel.roar.setLowpass(400.0f, 0.7f, sampleRate());
        channel.splashLow.setHighpass(1000.0f, 0.7f, sampleRate());
        channel.splashHigh.setLowpass(6000.0f, 0.7f, sampleRate());
        channel.spray.setHighpass(6000.0f, 0.7f, sampleRate());
    }
    const std::array<float, kBands> periods = {11.0f, 7.0f, 4.0f};
    for (std::size_t band = 0; band < kBands; ++band) {
        drifts_[band].prepare(periods[band], controlRate());
    }
}

void WaterfallGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x66616c6cULL);
    for (auto& channel : channels_) {
        channel.pink.reset();
        channel.white.reset();
        for (Biquad* filter :
             {&channel.roar, &channel.splashLow, &channel.splashHigh, &channel.spray}) {
            filter->clear();
        }
    }
    for (auto& drift : drifts_) {
        drift.reset(random_);
    }
    onControl();
}

void WaterfallGenerator::onControl() {
    for (std::size_t band = 0; band < kBands; ++band) {
        gains_[band] = dbToGain(kBandLevelsDb[band] + 2.0f * drifts_[band].advance(random_));
    }
}

void WaterfallGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t side = 0; side < 2; ++side) {
            Channel& channel = channels_[side];
            const float white = channel.white.next(random_);
            const float roar = channel.roar.process(channel.pink.next(random_) * 2.0f);
            const float splash = channel.splashHigh.process(channel.splashLow.process(white));
            const float spray = channel.spray.process(white);
            out[2 * i + side] = gains_[0] * roar + gains_[1] * splash + gains_[2] * spray;
        }
    }
}

} // namespace nh::audio
