#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/OnePole.h"
#include "platform/audio/synth/Reverb.h"
#include "platform/audio/synth/SlowDrift.h"

#include <array>

namespace nh::audio {

// A city street from an open window: a traffic bed, vehicles passing with Doppler, 1/r level and
// air absorption, and a distant horn now and then, among the buildings' reflections.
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
        float doppler = 1.0f;
        Biquad tyres;
        OnePole air;
    };
    void startVehicle(Vehicle& vehicle);
    float renderVehicle(Vehicle& vehicle, float noise);
    float renderHorn();

    Pcg32 random_;
    ColouredNoise bedNoiseLeft_, bedNoiseRight_, passNoise_;
    Biquad bedLeft_, bedRight_;
    SlowDrift bedDrift_;
    float bedGain_ = 0.0f;
    std::array<Vehicle, 3> vehicles_;
    float samplesToVehicle_ = 0.0f;
    float samplesToHorn_ = 0.0f;
    float hornSamplesLeft_ = 0.0f;
    float hornLength_ = 1.0f;
    float hornPhase_ = 0.0f;
    float hornHz_ = 420.0f;
    OnePole hornFilter_;
    Reverb street_;
};

} // namespace nh::audio
