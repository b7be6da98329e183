#pragma once

namespace nh {

// The level of the whole output as the sleep fader leaves it (1 full, 0 silent). A fader holds
// it at a level each frame; when the fader lets go, the level glides back to full over
// restoreSeconds of game time, so a cancelled timer never jumps back in one step.
class OutputFade {
public:
    static constexpr double restoreSeconds = 0.5;

    void hold(float level);
    // Let go at `now`; the glide back starts after `delay` seconds.
    void release(double now, double delay = 0);
    float level(double now) const;

    // The equal-loudness fade curve at position p of a fade (0 start, 1 end): the level in
    // decibels falls at a steady rate to -60 dB, and the last of it is taken off evenly so the
    // curve ends at exactly 0.
    static float curve(float p);

private:
    float held_ = 1;
    double releasedAt_ = 0;
    bool releasing_ = false;
};

} // namespace nh
