#pragma once

#include "platform/backend/dbus/MprisService.h"
#include "platform/input/KeyState.h"

#include <string_view>

namespace nh {

class Scene;
struct AudioOutput;

// What the media controls and media keys ask for, done through the keys of the key map, so
// that the scene reacts exactly as to a person at the keyboard: play and pause press Keypad
// period when the sound is in the other state, next and previous press the key of the
// neighbouring scene in the list, quit presses Escape.
class MediaControl {
public:
    using Command = MprisService::Command;

    // `lastScene` is the slot to step from when no scene is showing (a special mode).
    static void apply(Command command, const Scene* scene, std::string_view lastScene,
                      const AudioOutput& audio, KeyState& keys);
};

} // namespace nh
