/*
 * Connects the gusting wind to the generator's calls: it is prepared with both rates, then follows
 * the intensity at reset and at control updates.
 */
#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/GustingWind.h"

namespace nh::audio {

// Wind from a breeze to a gale.
class WindGenerator final : public Generator {
protected:
    void onPrepare() override { wind_.prepare(sampleRate(), controlRate()); }
    void onReset(std::uint64_t seed) override;
    void onControl() override { wind_.control(intensity()); }
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    GustingWind wind_;
};

} // namespace nh::audio
