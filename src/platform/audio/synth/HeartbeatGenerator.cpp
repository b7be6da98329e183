#include "platform/audio/synth/HeartbeatGenerator.h"

#include "platform/audio/synth/FastSine.h"

namespace nh::audio {

namespace {
constexpr float kBeatsPerMinute = 60.0f;
constexpr float kBreathSeconds = 4.5f;
} // namespace

void HeartbeatGenerator::onPrepare() {
    thumps_.prepare(sampleRate());
    bodyNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    bodyFilter_.setLowpass(200.0f, 0.7f, sampleRate());
}

void HeartbeatGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x68656172ULL);
    thumps_.clear();
    bodyNoise_.reset();
    bodyFilter_.clear();
    samplesToS1_ = 0.2f * sampleRate();
    samplesToS2_ = -1.0f;
    breathPhase_ = 0.0f;
}

// The rate swings with the breath (faster breathing in) and varies ±3% from beat to beat.
void HeartbeatGenerator::scheduleBeat() {
    const float swing = 1.0f + 0.04f * fastSine(breathPhase_);
    beatSeconds_ = 60.0f / (kBeatsPerMinute * swing) * random_.range(0.97f, 1.03f);
    breathPhase_ = advancePhase(breathPhase_, beatSeconds_ / kBreathSeconds);
    samplesToS1_ = beatSeconds_ * sampleRate();
    samplesToS2_ = random_.range(0.28f, 0.33f) * sampleRate();
    const float strength = random_.range(0.9f, 1.0f);
    thumps_.trigger({.frequency = random_.range(45.0f, 55.0f),
                     .glide = 0.8f,
                     .amplitude = 0.5f * strength,
                     .attack = 0.008f,
                     .decay = 0.16f,
                     .pan = 0.0f});
    thumps_.trigger({.frequency = random_.range(90.0f, 110.0f),
                     .glide = 0.8f,
                     .amplitude = 0.2f * strength,
                     .attack = 0.005f,
                     .decay = 0.1f,
                     .pan = 0.0f});
}

void HeartbeatGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        samplesToS1_ -= 1.0f;
        if (samplesToS1_ <= 0.0f) {
            scheduleBeat();
        }
        if (samplesToS2_ >= 0.0f) {
            samplesToS2_ -= 1.0f;
            if (samplesToS2_ < 0.0f) {
                thumps_.trigger({.frequency = random_.range(60.0f, 75.0f),
                                 .glide = 0.85f,
                                 .amplitude = 0.35f,
                                 .attack = 0.005f,
                                 .decay = 0.09f,
                                 .pan = 0.0f});
                thumps_.trigger({.frequency = random_.range(130.0f, 150.0f),
                                 .glide = 0.85f,
                                 .amplitude = 0.12f,
                                 .attack = 0.004f,
                                 .decay = 0.06f,
                                 .pan = 0.0f});
            }
        }
        float left = 0.0f;
        float right = 0.0f;
        thumps_.process(left, right);
        const float body = 0.08f * bodyFilter_.process(bodyNoise_.next(random_));
        out[2 * i] = left + body;
        out[2 * i + 1] = right + body;
    }
}

} // namespace nh::audio
