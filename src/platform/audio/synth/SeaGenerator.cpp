#include "platform/audio/synth/SeaGenerator.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

namespace {
constexpr float kCrashPhase = 0.55f;
}

void SeaGenerator::onPrepare() {
    pink_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    white_.prepare(ColouredNoise::Colour::White, sampleRate());
    brown_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    swellFilter_.setLowpass(120.0f, 0.7f, sampleRate());
    for (auto& wave : waves_) {
        wave.hiss.setHighpass(2500.0f, 0.7f, sampleRate());
    }
}

void SeaGenerator::startWave(Wave& wave) {
    wave.phase = 0.0f;
    wave.increment = 1.0f / (random_.range(6.0f, 12.0f) * controlRate());
    wave.crashed = false;
    wave.panner = Panner::at(random_.range(-0.7f, 0.7f));
    wave.crashBand.setBandpass(random_.range(700.0f, 1600.0f), 0.5f, sampleRate());
}

void SeaGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x77617665ULL);
    pink_.reset();
    white_.reset();
    brown_.reset();
    swellFilter_.clear();
    for (std::size_t i = 0; i < waves_.size(); ++i) {
        Wave& wave = waves_[i];
        wave.body.clear();
        wave.crashBand.clear();
        wave.hiss.clear();
        wave.crash.stop();
        startWave(wave);
        wave.phase =
            static_cast<float>(i) / static_cast<float>(waves_.size()) + random_.range(0.0f, 0.2f);
    }
    onControl();
}

void SeaGenerator::onControl() {
    float totalBuild = 0.0f;
    for (auto& wave : waves_) {
        wave.phase += wave.increment;
        if (wave.phase >= 1.0f) {
            startWave(wave);
        }
        if (!wave.crashed && wave.phase >= kCrashPhase) {
            wave.crashed = true;
            wave.crash.trigger(random_.range(0.5f, 1.0f), 0.15f, random_.range(1.5f, 3.0f),
                               sampleRate());
        }
        // Builds with a rising curve to the crash, then falls away through the backwash.
        const float rising = wave.phase / kCrashPhase;
        wave.build = wave.phase < kCrashPhase ? rising * rising
                                              : std::exp(-6.0f * (wave.phase - kCrashPhase));
        wave.backwash =
            wave.phase < kCrashPhase
                ? 0.0f
                : std::sin(3.14159f * (wave.phase - kCrashPhase) / (1.0f - kCrashPhase));
        wave.body.setLowpass(300.0f + 3700.0f * wave.build, 0.7f, sampleRate());
        totalBuild += wave.build;
    }
    swellGain_ = 0.4f * (0.3f + totalBuild / static_cast<float>(waves_.size()));
}

void SeaGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float pink = pink_.next(random_);
        const float white = white_.next(random_);
        const float swell = swellGain_ * swellFilter_.process(brown_.next(random_));
        float left = swell;
        float right = swell;
        for (auto& wave : waves_) {
            float sample = 0.12f * (0.15f + wave.build) * wave.body.process(pink);
            if (!wave.crash.finished()) {
                sample += 0.35f * wave.crash.next() * wave.crashBand.process(pink);
            }
            sample += 0.05f * wave.backwash * wave.hiss.process(white);
            left += sample * wave.panner.left;
            right += sample * wave.panner.right;
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
