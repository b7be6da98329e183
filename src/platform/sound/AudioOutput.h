#pragma once

namespace nh {

// The global state of the audio output: it lasts for the run and acts on every sound at once.
// The stored master volume may step past 0 or 1; the mixer clamps the gain it applies.
struct AudioOutput {
    float masterVolume = 1;
    bool paused = false;
};

} // namespace nh
