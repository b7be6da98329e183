#pragma once

#include "platform/audio/synth/BabbleVoice.h"
#include "platform/audio/synth/BirdChorus.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BurstBank.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfBandLowpass.h"
#include "platform/audio/synth/blocks/HalfRate.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// A city street from an open window: a traffic bed, vehicles passing with Doppler, 1/r level and
// air absorption, passers-by talking, sparrows and a distant horn now and then, among the
// buildings' reflections.
class CityGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Vehicle {
        bool active = false;
        float t = 0.0f;
        float duration = 8.0f;
        float speed = 12.0f;
        float closest = 8.0f;
        float direction = 1.0f;
        float engineHz = 40.0f;
        float phase = 0.0f;
        float gain = 0.0f;
        float pan = 0.0f;
        float increment = 0.0f; // engine phase per traffic sample, with Doppler
        OnePole airLeft, airRight;
    };
    void startVehicle(Vehicle& vehicle);
    // Each ear hears the tyres' roar along its own paths, so the noise differs left and right.
    void renderVehicle(Vehicle& vehicle, float noiseLeft, float noiseRight, float& left,
                       float& right);
    float renderHorn();
    float computeTraffic();
    float trafficRate() const { return 0.5f * sampleRate(); }

    Pcg32 random_;
    ColouredNoise bedNoiseLeft_, bedNoiseRight_;
    Biquad bedLeft_, bedRight_, tyresLeft_, tyresRight_;
    SlowDrift bedDrift_;
    float bedGain_ = 0.0f;
    std::array<Vehicle, 5> vehicles_;
    float samplesToVehicle_ = 0.0f;
    std::array<std::size_t, 4> laneOrder_{0, 1, 2, 3};
    std::size_t laneTurn_ = 0;
    float samplesToHorn_ = 0.0f;
    float hornSamplesLeft_ = 0.0f;
    float hornLength_ = 1.0f;
    float hornPhase_ = 0.0f;
    float hornHz_ = 420.0f;
    OnePole hornFilter_;
    std::array<BabbleVoice, 3> passersBy_;
    BirdChorus sparrows_; // chirping on the ledges and in the street trees
    // Engines idling at the lights down the street: a buzz whose harmonics stand out of the bed.
    struct Idler {
        float hz = 90.0f;
        float phase = 0.0f;
        float gain = 0.0f;
        SlowDrift presence;
    };
    std::array<Idler, 2> idlers_;
    // Footsteps of someone walking past on the pavement: heel and toe about twice a second.
    BurstBank steps_;
    float samplesToStep_ = 0.0f;
    float stepsLeft_ = 0.0f;
    float stepPan_ = 0.0f;
    float stepLevel_ = 0.0f;
    void step();
    HalfRate trafficLeft_, trafficRight_;
    float trafficSampleRight_ = 0.0f;
    HalfRateReverb street_;
    // The traffic, talkers and sparrows run at half rate and everything else is dull: this keeps
    // their mirror images out of the top octave, where they would show as a band above 12 kHz.
    HalfBandLowpass top_;
};

} // namespace nh::audio
