/*
 * Translates SDL keys and controller buttons into the application's key codes, without any state.
 * For a key the order of the tests decides the result: top-row digits by position, then the symbol
 * in the layout, then letters by position, and last the remaining keys by position. Several keys
 * may share a code, and noKey means the key is not bound.
 */
#include "platform/backend/sdl/KeyCodeTable.h"

namespace nh::sdl {
namespace {

constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int escape = 27;
constexpr int letterA = 97;
// Digits, letters, function keys and joystick buttons are numbered in unbroken runs, so the code
// for one is the first of its run plus an offset.
constexpr int keypad0 = 256;
constexpr int keypadPeriod = 266;
constexpr int keypadDivide = 267;
constexpr int keypadMultiply = 268;
constexpr int up = 273;
constexpr int down = 274;
constexpr int right = 275;
constexpr int left = 276;
constexpr int home = 278;
constexpr int pageDown = 281;
constexpr int f1 = 282;
constexpr int menu = 319;
constexpr int joystickButton0 = 330;

bool isAscii(SDL_Keycode symbol) {
    // SDLK_UNKNOWN is 0 and so not ASCII, which lets fromKey() fall back to the position of a
    // letter.
    return symbol > 0 && symbol < 128;
}

// The meaning of a key in the layout, for the keys that are bound by it.
int fromSymbol(SDL_Keycode symbol) {
    if (symbol >= SDLK_a && symbol <= SDLK_z) {
        // The K key gives 97 + 10 = 107. SDL's symbol ignores Shift, so capitals need no case of
        // their own.
        return letterA + (symbol - SDLK_a);
    }
    switch (symbol) {
    case SDLK_PLUS:
    // On a US keyboard + is Shift and =, which SDL reports as the = symbol.
    case SDLK_EQUALS:
        return keypadMultiply;
    case SDLK_MINUS:
        return keypadDivide;
    default:
        return KeyCodeTable::noKey;
    }
}

} // namespace

int KeyCodeTable::fromKey(SDL_Scancode scancode, SDL_Keycode symbol) {
    // The top row is labelled with its digits in every layout, even where they need Shift.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        // The 7 key gives 256 + 1 + 6 = 263. This has to come before fromSymbol(): on a French
        // layout the 6 key can carry the symbol -, which would turn it into keypadDivide.
        return keypad0 + 1 + (scancode - SDL_SCANCODE_1);
    }
    // SDL numbers 0 after 9, so it cannot join the range above.
    if (scancode == SDL_SCANCODE_0) {
        return keypad0;
    }
    if (const int code = fromSymbol(symbol); code != noKey) {
        return code;
    }
    // A key in the K position that types a Cyrillic letter still gives 107. A key with an ASCII
    // symbol is left out: in the M position a French layout has a comma, which must not become a
    // second M.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z && !isAscii(symbol)) {
        return letterA + (scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return keypad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return f1 + (scancode - SDL_SCANCODE_F1);
    }
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F15) {
        // SDL's scancodes for F13 onwards do not follow F12, but the codes here do: F12 is 293,
        // F13 is 294 and F15 is 296.
        return f1 + 12 + (scancode - SDL_SCANCODE_F13);
    }
    switch (scancode) {
    case SDL_SCANCODE_BACKSPACE:
        return backspace;
    case SDL_SCANCODE_PAGEDOWN:
        return pageDown;
    case SDL_SCANCODE_TAB:
        return tab;
    case SDL_SCANCODE_ESCAPE:
        return escape;
    case SDL_SCANCODE_KP_0:
        return keypad0;
    case SDL_SCANCODE_KP_PERIOD:
    case SDL_SCANCODE_SPACE:
    case SDL_SCANCODE_AUDIOPLAY:
    case SDL_SCANCODE_AUDIOMUTE:
    case SDL_SCANCODE_MUTE: // what the mute key of an X11 keyboard arrives as
        return keypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE:
    case SDL_SCANCODE_KP_MINUS:
    case SDL_SCANCODE_VOLUMEDOWN:
        return keypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
    case SDL_SCANCODE_KP_PLUS:
    case SDL_SCANCODE_VOLUMEUP:
        return keypadMultiply;
    case SDL_SCANCODE_UP:
        return up;
    case SDL_SCANCODE_DOWN:
        return down;
    case SDL_SCANCODE_RIGHT:
        return right;
    case SDL_SCANCODE_LEFT:
        return left;
    case SDL_SCANCODE_HOME:
        return home;
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_MENU:
        return menu;
    default:
        return noKey;
    }
}

int KeyCodeTable::fromControllerButton(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return down;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return right;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return left;
    case SDL_CONTROLLER_BUTTON_A:
        return joystickButton0;
    case SDL_CONTROLLER_BUTTON_B:
        return joystickButton0 + 1;
    case SDL_CONTROLLER_BUTTON_X:
        return joystickButton0 + 2;
    case SDL_CONTROLLER_BUTTON_Y:
        return joystickButton0 + 3;
    case SDL_CONTROLLER_BUTTON_START:
        return menu;
    // Other buttons, such as the shoulders, have no code, though InputMapper still records that
    // something was pressed.
    default:
        return noKey;
    }
}

} // namespace nh::sdl
