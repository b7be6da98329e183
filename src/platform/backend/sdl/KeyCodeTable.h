#pragma once

#include <SDL.h>

namespace nh::sdl {

// The application's key numbering (Tab 9, Escape 27, letters 97-122, keypad 256-268,
// arrows 273-276, Home 278, F1-F15 282-296, Menu 319, remote buttons 330-333).
// Keys are bound by scancode, so NumLock and the layout do not change what a key means.
class KeyCodeTable {
public:
    static constexpr int noKey = -1;
    static constexpr int keyCodeCount = 512; // Every code is below this

    static int fromScancode(SDL_Scancode scancode);
    // The game controller as a TV remote: d-pad as arrows, A/B/X/Y as 330-333, Start as Menu.
    static int fromControllerButton(SDL_GameControllerButton button);
};

} // namespace nh::sdl
