#pragma once

namespace nh {

class Random;

// Storm lightning at random moments: the waits between strokes come from a Poisson process
// (exponentially distributed), kept between 8 and 40 seconds so that a stroke neither
// follows the last at once nor keeps a listener waiting all night. A stroke is a soft
// double flicker of about 0.7 s somewhere along the horizon.
class Lightning {
public:
    static constexpr float shortestWait = 8;  // seconds
    static constexpr float longestWait = 40;  // seconds
    static constexpr float meanExtraWait = 9; // seconds beyond the shortest, on average
    static constexpr float strokeSeconds = 0.7f;

    void advance(float seconds, Random& random);

    float brightness() const;                  // 0 dark .. 1 the peak of a stroke
    float bearing() const { return bearing_; } // radians about the vertical, of the stroke
    float untilNext() const { return untilNext_; }

private:
    float untilNext_ = -1; // negative: not drawn yet
    float sinceStroke_ = strokeSeconds;
    float bearing_ = 0;
};

} // namespace nh
