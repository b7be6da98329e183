#pragma once

#include <array>
#include <bitset>

namespace nh::sdl {

// What the window reported during one pumped frame. Positions and sizes are in drawable
// pixels, y measured from the BOTTOM of the window.
struct InputFrame {
    static constexpr int primaryButton = 0;
    static constexpr int secondaryButton = 1;
    static constexpr int middleButton = 2;

    std::bitset<512> keysWentDown; // Physical keys and remote buttons, by key code; no repeats
    std::array<bool, 3> buttonWentDown{}; // Pointer buttons pressed during this frame
    std::array<bool, 3> buttonHeld{};     // Pointer buttons down at the end of this frame
    float pointerX = 0.0f;                // Pixels from the left edge
    float pointerY = 0.0f;                // Pixels from the bottom edge
    int widthPixels = 0;                  // Drawable size
    int heightPixels = 0;
    bool quitRequested = false; // Window closed or the system asked us to quit
    int sceneSteps = 0;         // Media keys: Next +1, Previous -1 (scenes in list order)
    bool stopRequested = false; // The media Stop key: pause, never resume
    // Any key (modifiers and keys with no code included), controller button or wheel turn this
    // frame: someone is there, whether or not the program reacts to what was pressed.
    bool anyPress = false;

    bool keyWentDown(int code) const {
        return code >= 0 && code < static_cast<int>(keysWentDown.size()) &&
               keysWentDown[static_cast<std::size_t>(code)];
    }
};

} // namespace nh::sdl
