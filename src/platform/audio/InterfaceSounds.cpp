/*
 * Synthesises the interface sounds once, at construction, and afterwards only looks them up by
 * name. Each recipe hands a function of time to a common renderer, which writes the same value to
 * the left and right channels. A shared envelope shapes both ends of each sound so that none
 * begins or stops with a jump.
 */
#include "platform/audio/InterfaceSounds.h"

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/Pcg32.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nh::audio {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPeak = 0.35f;
// Each sound's level puts its loudness over the 400 ms after its start (EBU momentary) about 8 dB
// under the scenes' common level: heard over a scene, never startling.
constexpr float kClickLevel = 1.2f;
constexpr float kPopLevel = 0.38f;
constexpr float kChimeLevel = 0.2f;

// Calls sampleAt once per frame in rising order, which the recipes rely on: the click's filter and
// the pop's phase carry state from one sample to the next. At 48 kHz, 0.003 s gives 144 frames, or
// 288 floats.
template <typename SampleAt>
std::shared_ptr<const SampleBuffer> renderMono(float sampleRate, float seconds, SampleAt sampleAt) {
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->sampleRate = sampleRate;
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    buffer->interleaved.resize(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float sample = sampleAt(static_cast<float>(i) / sampleRate, i);
        buffer->interleaved[2 * i] = sample;
        buffer->interleaved[2 * i + 1] = sample;
    }
    return buffer;
}

// Raised-cosine attack and release so that even a 3 ms sound starts and ends at zero.
float edges(float t, float length, float attack, float release) {
    if (t < attack) {
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack);
    }
    if (t > length - release) {
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * (length - t) / release);
    }
    return 1.0f;
}

std::shared_ptr<const SampleBuffer> renderClick(float sampleRate) {
    constexpr float kLength = 0.003f;
    // The constant seed gives the same noise, and so the same click, on every run.
    Pcg32 random(0xc11c);
    Biquad band;
    band.setBandpass(3500.0f, 1.2f, sampleRate);
    return renderMono(sampleRate, kLength, [&](float t, std::size_t) {
        return kClickLevel * 2.0f * kPeak * band.process(random.bipolar()) *
               edges(t, kLength, 0.0003f, 0.0015f);
    });
}

std::shared_ptr<const SampleBuffer> renderPop(float sampleRate) {
    constexpr float kLength = 0.03f;
    float phase = 0.0f;
    return renderMono(sampleRate, kLength, [&](float t, std::size_t) {
        // Falls by equal ratios, not equal steps: halfway through, the pitch is about 245 Hz, not
        // 275.
        const float frequency = 400.0f * std::pow(150.0f / 400.0f, t / kLength);
        // The phase is summed step by step because the frequency changes; sin(2πft) with a moving
        // f would give the wrong pitch.
        phase += kTwoPi * frequency / sampleRate;
        return kPopLevel * kPeak * std::sin(phase) * edges(t, kLength, 0.001f, 0.012f);
    });
}

std::shared_ptr<const SampleBuffer> renderChime(float sampleRate) {
    constexpr float kLength = 0.8f;
    constexpr std::array<float, 3> kFrequencies = {880.0f, 1320.0f, 2217.0f};
    constexpr std::array<float, 3> kLevels = {0.6f, 0.3f, 0.15f};
    constexpr std::array<float, 3> kDecays = {0.35f, 0.22f, 0.12f}; // time constants in seconds
    return renderMono(sampleRate, kLength, [&](float t, std::size_t) {
        float sample = 0.0f;
        for (std::size_t i = 0; i < kFrequencies.size(); ++i) {
            // Higher partials die away sooner: after 0.12 s the top one is at 37% of its start,
            // the lowest still at 71%.
            sample +=
                kLevels[i] * std::exp(-t / kDecays[i]) * std::sin(kTwoPi * kFrequencies[i] * t);
        }
        return kChimeLevel * kPeak * sample * edges(t, kLength, 0.002f, 0.1f);
    });
}

} // namespace

InterfaceSounds::InterfaceSounds(float sampleRate)
    : click_(renderClick(sampleRate)), pop_(renderPop(sampleRate)),
      chime_(renderChime(sampleRate)) {}

AudioClip InterfaceSounds::clip(std::string_view name) const {
    if (name == "click") {
        return AudioClip::buffer(click_);
    }
    if (name == "pop") {
        return AudioClip::buffer(pop_);
    }
    if (name == "chime") {
        return AudioClip::buffer(chime_);
    }
    return {};
}

} // namespace nh::audio
