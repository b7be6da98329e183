#pragma once

#include "platform/audio/synth/blocks/HalfRate.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/StereoBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nh::audio {

// Songbirds: each bird is a species (pitch range, syllable shapes, trill) that sings phrases from
// a small grammar of repeated syllables, at its own distance and position.
class BirdChorus {
public:
    static constexpr std::size_t kMaxBirds = 8;

    // `activity` scales how often birds sing (1 a lively morning, 0.2 a sparse distant few).
    void prepare(float sampleRate, std::size_t birds, float activity, float nearest,
                 float farthest);
    void reset(std::uint64_t seed);
    // Adds `frames` (at most one control period) of the chorus to the block.
    void render(StereoBlock& block, std::size_t frames);

private:
    struct Syllable {
        float startHz = 3000.0f;
        float endHz = 3500.0f;
        float seconds = 0.05f;
        float trillHz = 0.0f;
        float trillDepth = 0.0f;
    };
    struct Bird {
        std::array<Syllable, 3> syllables{};
        Pcg32 random = Pcg32();
        HalfRate halfRate;
        float distanceGain = 1.0f;
        Panner panner;
        OnePole air; // high frequencies fade with distance
        int phraseLeft = 0;
        int current = 0;
        float t = 0.0f;
        float samplesWaiting = 0.0f;
        float phase = 0.0f;
        float trillPhase = 0.0f;
        float sweepHz = 3000.0f;
        float sweepFactor = 1.0f;
        bool singing = false;
    };

    void createSpecies(Bird& bird, float distance);
    void startPhrase(Bird& bird);
    void nextSyllable(Bird& bird);
    float render(Bird& bird);
    static bool restsThrough(Bird& bird, std::size_t frames);

    Pcg32 random_;
    std::array<Bird, kMaxBirds> birds_{};
    std::size_t count_ = 4;
    float activity_ = 1.0f;
    float nearest_ = 1.0f;
    float farthest_ = 4.0f;
    float sampleRate_ = 24000.0f; // the birds' own, half the output rate
};

} // namespace nh::audio
