#include "platform/backend/sdl/KeyCodeTable.h"

#include <gtest/gtest.h>

namespace nh::sdl {
namespace {

TEST(KeyCodeTable, KeysByPositionMapToTheApplicationsKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        int code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_ESCAPE, 27},
        {SDL_SCANCODE_A, 97},
        {SDL_SCANCODE_M, 109},
        {SDL_SCANCODE_Z, 122},
        {SDL_SCANCODE_KP_0, 256},
        {SDL_SCANCODE_KP_1, 257},
        {SDL_SCANCODE_KP_5, 261},
        {SDL_SCANCODE_KP_9, 265},
        {SDL_SCANCODE_KP_PERIOD, 266},
        {SDL_SCANCODE_KP_DIVIDE, 267},
        {SDL_SCANCODE_KP_MULTIPLY, 268},
        {SDL_SCANCODE_UP, 273},
        {SDL_SCANCODE_DOWN, 274},
        {SDL_SCANCODE_RIGHT, 275},
        {SDL_SCANCODE_LEFT, 276},
        {SDL_SCANCODE_HOME, 278},
        {SDL_SCANCODE_F1, 282},
        {SDL_SCANCODE_F12, 293},
        {SDL_SCANCODE_F13, 294},
        {SDL_SCANCODE_F14, 295},
        {SDL_SCANCODE_F15, 296},
        {SDL_SCANCODE_APPLICATION, 319},
        // Without a keypad: the top row, Space, and the keypad's own plus and minus.
        {SDL_SCANCODE_0, 256},
        {SDL_SCANCODE_1, 257},
        {SDL_SCANCODE_9, 265},
        {SDL_SCANCODE_SPACE, 266},
        {SDL_SCANCODE_KP_PLUS, 268},
        {SDL_SCANCODE_KP_MINUS, 267},
        // Media keys. X11 keyboards report the mute key as MUTE, others as AUDIOMUTE.
        {SDL_SCANCODE_AUDIOPLAY, 266},
        {SDL_SCANCODE_AUDIOMUTE, 266},
        {SDL_SCANCODE_MUTE, 266},
        {SDL_SCANCODE_VOLUMEUP, 268},
        {SDL_SCANCODE_VOLUMEDOWN, 267},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeTable::fromKey(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyCodeTable, LettersAndSignsFollowTheLayout) {
    struct Case {
        const char* layout;
        SDL_Scancode scancode; // where the key sits
        SDL_Keycode symbol;    // what its label says in that layout
        int code;
    };
    const Case cases[] = {
        {"US", SDL_SCANCODE_K, SDLK_k, 107},
        {"US", SDL_SCANCODE_EQUALS, SDLK_EQUALS, 268},
        {"US", SDL_SCANCODE_MINUS, SDLK_MINUS, 267},
        // AZERTY: A and Q, Z and W swap places, M sits right of L; the digits need Shift.
        {"French", SDL_SCANCODE_Q, SDLK_a, 97},
        {"French", SDL_SCANCODE_A, SDLK_q, 113},
        {"French", SDL_SCANCODE_W, SDLK_z, 122},
        {"French", SDL_SCANCODE_SEMICOLON, SDLK_m, 109},
        {"French", SDL_SCANCODE_M, SDLK_COMMA, -1},
        {"French", SDL_SCANCODE_6, SDLK_MINUS, 262},
        {"French", SDL_SCANCODE_2, 0xE9 /* é */, 258},
        // QWERTZ: Y and Z swap; + has a key of its own, - sits where / does on US keyboards.
        {"German", SDL_SCANCODE_Z, SDLK_y, 121},
        {"German", SDL_SCANCODE_RIGHTBRACKET, SDLK_PLUS, 268},
        {"German", SDL_SCANCODE_SLASH, SDLK_MINUS, 267},
        {"German", SDL_SCANCODE_MINUS, 0xDF /* ß */, -1},
        // Letters that are not Latin fall back to the key's position.
        {"Russian", SDL_SCANCODE_K, 0x043B /* л */, 107},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeTable::fromKey(c.scancode, c.symbol), c.code)
            << c.layout << " " << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyCodeTable, KeysOutsideTheTableHaveNoCode) {
    for (SDL_Scancode scancode :
         {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_F16, SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_LALT,
          SDL_SCANCODE_AUDIONEXT, SDL_SCANCODE_AUDIOSTOP}) {
        EXPECT_EQ(KeyCodeTable::fromKey(scancode), KeyCodeTable::noKey)
            << SDL_GetScancodeName(scancode);
    }
}

TEST(KeyCodeTable, ControllerActsAsTheTvRemote) {
    struct Case {
        SDL_GameControllerButton button;
        int code;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 273},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 274},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 275}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 276},
        {SDL_CONTROLLER_BUTTON_A, 330},          {SDL_CONTROLLER_BUTTON_B, 331},
        {SDL_CONTROLLER_BUTTON_X, 332},          {SDL_CONTROLLER_BUTTON_Y, 333},
        {SDL_CONTROLLER_BUTTON_START, 319},      {SDL_CONTROLLER_BUTTON_GUIDE, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeTable::fromControllerButton(c.button), c.code)
            << SDL_GameControllerGetStringForButton(c.button);
    }
}

} // namespace
} // namespace nh::sdl
