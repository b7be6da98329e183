/*
 * Feeds hand-built SDL events to an InputMapper and checks the per-frame snapshot it returns. A
 * test body starts inside an open frame, because SetUp has already called beginFrame; handle()
 * then adds events to that frame, frame() reads it, and nextFrame() opens another. The tests keep
 * two kinds of state apart: what happened in this frame, which the next beginFrame clears, and
 * what lasts, such as a held button. Events are passed in directly, without going through SDL's
 * queue.
 */
#include "platform/backend/sdl/InputMapper.h"

#include <gtest/gtest.h>

namespace nh::sdl {
namespace {

// The keysym's symbol stays at SDLK_UNKNOWN, so a test names a key by its position alone. A repeat
// other than 0 marks the events SDL goes on sending while a key is held.
SDL_Event keyDown(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    return event;
}

// The state field stays 0, which is SDL_RELEASED, even for a press, so the mapper has to go by the
// event's type. x and y are in window points, not pixels.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

class InputMapperTest : public testing::Test {
protected:
    // A HiDPI window: 640 x 360 points drawn at 1280 x 720 pixels.
    void SetUp() override { mapper.beginFrame({640, 360, 1280, 720}); }
    // Keeps the size from SetUp, so that a test sees only the per-frame state change.
    void nextFrame() { mapper.beginFrame({640, 360, 1280, 720}); }

    InputMapper mapper;
};

TEST_F(InputMapperTest, AKeyCountsInTheFrameItWentDownOnlyAndRepeatsAreIgnored) {
    mapper.handle(keyDown(SDL_SCANCODE_KP_5));
    EXPECT_TRUE(mapper.frame().keyWentDown(261));
    nextFrame();
    // This frame has not seen the key yet, but repeat 1 says it is still held, so it must not
    // count as going down.
    mapper.handle(keyDown(SDL_SCANCODE_KP_5, KMOD_NUM, 1));
    EXPECT_FALSE(mapper.frame().keyWentDown(261));
    EXPECT_TRUE(mapper.frame().keysWentDown.none());
}

TEST_F(InputMapperTest, TwoKeysInOneFrameAreBothReported) {
    mapper.handle(keyDown(SDL_SCANCODE_F9));
    mapper.handle(keyDown(SDL_SCANCODE_F10));
    EXPECT_TRUE(mapper.frame().keyWentDown(290));
    EXPECT_TRUE(mapper.frame().keyWentDown(291));
}

TEST_F(InputMapperTest, AltEnterTogglesFullscreenAndIsNotAKeyPress) {
    mapper.handle(keyDown(SDL_SCANCODE_RETURN, KMOD_LALT));
    EXPECT_TRUE(mapper.fullscreenToggleRequested());
    EXPECT_TRUE(mapper.frame().keysWentDown.none());
    nextFrame();
    EXPECT_FALSE(mapper.fullscreenToggleRequested());
    // Enter without Alt: the modifiers of each event decide, not an Alt seen in an earlier frame.
    mapper.handle(keyDown(SDL_SCANCODE_RETURN));
    EXPECT_FALSE(mapper.fullscreenToggleRequested());
}

TEST_F(InputMapperTest, PointerIsInPixelsMeasuredFromTheBottom) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 60;
    mapper.handle(motion);
    // There are two pixels to a point: x is 100 * 2 = 200, and y is 60 * 2 = 120 from the top,
    // which makes 600 from the bottom.
    EXPECT_FLOAT_EQ(mapper.frame().pointerX, 200.0f);
    EXPECT_FLOAT_EQ(mapper.frame().pointerY, 720.0f - 120.0f);
    EXPECT_EQ(mapper.frame().widthPixels, 1280);
    EXPECT_EQ(mapper.frame().heightPixels, 720);
}

TEST_F(InputMapperTest, ButtonsGoDownForOneFrameAndStayHeldUntilReleased) {
    mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
    EXPECT_TRUE(mapper.frame().buttonWentDown[InputFrame::secondaryButton]);
    EXPECT_TRUE(mapper.frame().buttonHeld[InputFrame::secondaryButton]);
    nextFrame();
    EXPECT_FALSE(mapper.frame().buttonWentDown[InputFrame::secondaryButton]);
    EXPECT_TRUE(mapper.frame().buttonHeld[InputFrame::secondaryButton]);
    mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10));
    EXPECT_FALSE(mapper.frame().buttonHeld[InputFrame::secondaryButton]);
}

// The release ends the hold but must not take back the press, or a click shorter than a frame
// would be lost.
TEST_F(InputMapperTest, AClickWithinOneFrameStillWentDown) {
    mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10));
    mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 10, 10));
    EXPECT_TRUE(mapper.frame().buttonWentDown[InputFrame::middleButton]);
    EXPECT_FALSE(mapper.frame().buttonHeld[InputFrame::middleButton]);
}

TEST_F(InputMapperTest, MediaNextPreviousAndStopAreCountedForTheFrame) {
    mapper.handle(keyDown(SDL_SCANCODE_AUDIONEXT));
    mapper.handle(keyDown(SDL_SCANCODE_AUDIONEXT));
    mapper.handle(keyDown(SDL_SCANCODE_AUDIOPREV));
    mapper.handle(keyDown(SDL_SCANCODE_AUDIOSTOP));
    // Two steps forward and one back: 1 + 1 - 1 = 1.
    EXPECT_EQ(mapper.frame().sceneSteps, 1);
    EXPECT_TRUE(mapper.frame().stopRequested);
    EXPECT_TRUE(mapper.frame().keysWentDown.none());
    nextFrame();
    EXPECT_EQ(mapper.frame().sceneSteps, 0);
    EXPECT_FALSE(mapper.frame().stopRequested);
}

// Nothing reacts to a modifier alone, yet it shows that someone is there (it wakes the dimmed
// picture); a held key's repeats do not.
TEST_F(InputMapperTest, EveryKeyIsAPressEvenWithoutACode) {
    for (SDL_Scancode modifier : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL,
                                  SDL_SCANCODE_RALT, SDL_SCANCODE_LGUI, SDL_SCANCODE_CAPSLOCK}) {
        // Clears anyPress left by the previous modifier, so that each key has to set it on its
        // own.
        nextFrame();
        EXPECT_FALSE(mapper.frame().anyPress);
        mapper.handle(keyDown(modifier));
        EXPECT_TRUE(mapper.frame().anyPress) << SDL_GetScancodeName(modifier);
        EXPECT_TRUE(mapper.frame().keysWentDown.none());
    }
    nextFrame();
    mapper.handle(keyDown(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 1));
    EXPECT_FALSE(mapper.frame().anyPress);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The wheel event carries no scroll amount, yet its arrival alone counts as a press.
    mapper.handle(wheel);
    EXPECT_TRUE(mapper.frame().anyPress);
}

TEST_F(InputMapperTest, QuitIsReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    mapper.handle(quit);
    EXPECT_TRUE(mapper.frame().quitRequested);
}

} // namespace
} // namespace nh::sdl
