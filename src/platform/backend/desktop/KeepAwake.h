#pragma once

#include "platform/backend/desktop/SleepInhibitor.h"

namespace nh {

class Scene;
struct AudioOutput;

// Keeps the machine from suspending while sound plays, once the scenes have asked for it (the
// application's "never sleep" request): no lock while paused, muted, or when every scene has
// been switched off (the sleep timer's end), and none after quitting.
class KeepAwake {
public:
    explicit KeepAwake(SleepInhibitor& inhibitor) : inhibitor_(inhibitor) {}
    ~KeepAwake() { inhibitor_.setHeld(false); }
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

    // Once a frame, after the engine's frame. Returns whether the machine is to stay awake.
    bool update(bool requested, Scene* scene, const AudioOutput& output);

    // A looping sound or the music player can be heard.
    static bool soundPlays(Scene& scene, const AudioOutput& output);

private:
    SleepInhibitor& inhibitor_;
};

} // namespace nh
