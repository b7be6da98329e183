#pragma once

#include "platform/device/DeviceClock.h"

#include <optional>
#include <string>

namespace nh {

struct DesktopOptions {
    std::string scenesDir; // empty: the built-in scenes
    bool fullscreen = false;
    int maxFrames = 0;                  // 0: run until quit
    std::optional<LocalDateTime> clock; // the local time at start; nothing: the real clock
    bool diagnostics = false;           // report the video and audio drivers on standard error
    bool keepSettings = true;           // restore and save the settings (volume, window, scene)
    bool tv = false;                    // living-room mode from the start
    double dimAfterMinutes = 10;        // at night, without input: dim the picture; 0 never
    bool keepScreenOn = false;          // keep the display from blanking while sound plays
};

// The program in a window: the launch scene, then "Main", until Escape or the window closes.
// Returns the exit code.
int runDesktop(const DesktopOptions& options);

} // namespace nh
