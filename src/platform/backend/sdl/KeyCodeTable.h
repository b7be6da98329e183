#pragma once

#include <SDL.h>

namespace nh::sdl {

// The application's key numbering (Tab 9, Escape 27, letters 97-122, keypad 256-268,
// arrows 273-276, Home 278, F1-F15 282-296, Menu 319, remote buttons 330-333).
// Letters follow the keyboard layout (the key labelled K is K); every other key is bound by
// its position, so NumLock does not change what a key means. Keyboards without a keypad reach
// the keypad's codes too: the top-row digits are the keypad digits, + (or =) and - step the
// volume, Space pauses; the media keys play, pause and step the volume.
class KeyCodeTable {
public:
    static constexpr int noKey = -1;
    static constexpr int keyCodeCount = 512; // Every code is below this

    // `symbol` is the key's meaning in the current layout; SDLK_UNKNOWN binds letters by
    // position, as do layouts whose letters are not Latin.
    static int fromKey(SDL_Scancode scancode, SDL_Keycode symbol = SDLK_UNKNOWN);
    // The game controller as a TV remote: d-pad as arrows, A/B/X/Y as 330-333, Start as Menu.
    static int fromControllerButton(SDL_GameControllerButton button);
};

} // namespace nh::sdl
