#include "platform/backend/sdl/KeyCodeTable.h"

#include <gtest/gtest.h>

namespace nh::sdl {
namespace {

TEST(KeyCodeTable, ScancodesMapToTheApplicationsKeyCodes) {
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeTable::fromScancode(c.scancode), c.code)
            << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyCodeTable, KeysOutsideTheTableHaveNoCode) {
    // The top-row digits and the keypad's other keys are not keypad digits.
    for (SDL_Scancode scancode :
         {SDL_SCANCODE_1, SDL_SCANCODE_0, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_MINUS,
          SDL_SCANCODE_F16, SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_LALT}) {
        EXPECT_EQ(KeyCodeTable::fromScancode(scancode), KeyCodeTable::noKey)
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
