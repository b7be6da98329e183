#include "platform/audio/synth/BabbleVoice.h"

#include "platform/audio/synth/FastSine.h"

namespace nh::audio {

void BabbleVoice::reset(std::uint64_t seed, float distanceGain) {
    random_.reseed(seed, 0x74616c6bULL);
    firstFormant_.clear();
    secondFormant_.clear();
    panner_ = Panner::at(random_.range(-0.9f, 0.9f));
    gain_ = distanceGain;
    basePitchHz_ =
        random_.chance(0.5f) ? random_.range(95.0f, 140.0f) : random_.range(170.0f, 250.0f);
    pitchHz_ = basePitchHz_;
    glottalPhase_ = 0.0f;
    syllablesLeft_ = 0;
    syllableSamples_ = 0.0f;
    pauseSamples_ = random_.range(0.0f, 2.0f) * sampleRate_;
}

void BabbleVoice::nextSyllable() {
    syllableLength_ = random_.range(0.12f, 0.28f) * sampleRate_;
    syllableSamples_ = 0.0f;
    firstFormant_.setBandpass(random_.range(300.0f, 900.0f), 4.0f, sampleRate_);
    secondFormant_.setBandpass(random_.range(900.0f, 2500.0f), 5.0f, sampleRate_);
    pitchHz_ = basePitchHz_ * random_.range(0.85f, 1.2f);
}

void BabbleVoice::process(float& left, float& right) {
    float excitation = 0.0f;
    if (pauseSamples_ > 0.0f) {
        pauseSamples_ -= 1.0f;
        if (pauseSamples_ <= 0.0f) {
            syllablesLeft_ = 3 + static_cast<int>(random_.next() % 12);
            nextSyllable();
        }
    } else {
        const float envelope = fastSine(0.5f * syllableSamples_ / syllableLength_);
        const float previous = glottalPhase_;
        glottalPhase_ = advancePhase(glottalPhase_,
                                     pitchHz_ * (1.0f + 0.02f * random_.bipolar()) / sampleRate_);
        excitation = glottalPhase_ < previous ? envelope : 0.0f;
        syllableSamples_ += 1.0f;
        if (syllableSamples_ >= syllableLength_) {
            if (--syllablesLeft_ > 0) {
                nextSyllable();
            } else {
                pauseSamples_ = random_.range(0.3f, 3.0f) * sampleRate_;
            }
        }
    }
    const float voice =
        gain_ * (firstFormant_.process(excitation) + 0.5f * secondFormant_.process(excitation));
    left += voice * panner_.left;
    right += voice * panner_.right;
}

} // namespace nh::audio
