#include "platform/audio/synth/CricketsGenerator.h"

#include "platform/audio/synth/FastSine.h"

namespace nh::audio {

void CricketsGenerator::onPrepare() {
    airNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    airFilter_.setLowpass(800.0f, 0.7f, sampleRate());
    field_.prepare(sampleRate(), 1.2f);
    field_.setDecay(0.8f, 6000.0f);
}

void CricketsGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x63726963ULL);
    for (auto& cricket : crickets_) {
        cricket.carrierHz = random_.range(4300.0f, 5000.0f);
        cricket.chirpPeriod = random_.range(0.55f, 0.95f);
        cricket.syllables = 3 + static_cast<int>(random_.next() % 3);
        const float dutyCycle =
            static_cast<float>(cricket.syllables) * kSyllableLength / cricket.chirpPeriod;
        cricket.gain = random_.range(0.3f, 1.0f) * 0.02f / dutyCycle * 0.1f;
        cricket.panner = Panner::at(random_.range(-0.9f, 0.9f));
        cricket.phase = 0.0f;
        cricket.clock = random_.range(0.0f, cricket.chirpPeriod);
    }
    airNoise_.reset();
    airFilter_.clear();
    field_.reset();
}

float CricketsGenerator::render(Cricket& cricket) {
    cricket.clock += 1.0f / sampleRate();
    float jitteredPeriod = cricket.chirpPeriod;
    if (cricket.clock >= jitteredPeriod) {
        cricket.clock = 0.0f;
        cricket.chirpPeriod *= random_.range(0.97f, 1.03f);
        cricket.chirpPeriod = std::fmin(std::fmax(cricket.chirpPeriod, 0.55f), 0.95f);
    }
    const auto syllable = static_cast<int>(cricket.clock / kSyllableSpacing);
    const float within = cricket.clock - static_cast<float>(syllable) * kSyllableSpacing;
    if (syllable >= cricket.syllables || within >= kSyllableLength) {
        return 0.0f;
    }
    const float window = fastSine(0.5f * within / kSyllableLength);
    cricket.phase = advancePhase(cricket.phase, cricket.carrierHz / sampleRate());
    const float second = fastSine(advancePhase(cricket.phase, cricket.phase));
    return cricket.gain * window * window * (fastSine(cricket.phase) + 0.25f * second);
}

void CricketsGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        for (auto& cricket : crickets_) {
            const float sample = render(cricket);
            left += sample * cricket.panner.left;
            right += sample * cricket.panner.right;
        }
        const float air = 0.02f * airFilter_.process(airNoise_.next(random_));
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        field_.process(left, right, wetLeft, wetRight);
        out[2 * i] = left + 0.3f * wetLeft + air;
        out[2 * i + 1] = right + 0.3f * wetRight + air;
    }
}

} // namespace nh::audio
