/*
 * Presses buttons on a virtual controller and checks that they come out of InputMapper as key
 * codes. setButton() changes the device, and pump() then polls SDL's events and passes them to
 * GameControllers, which opens and closes devices, and to the mapper. A new remote needs one pump
 * before its buttons are used, so that the controller is open by then.
 */
#include "platform/backend/sdl/VirtualController.h"
#include "platform/backend/sdl/GameControllers.h"
#include "platform/backend/sdl/InputMapper.h"

#include <gtest/gtest.h>

namespace nh::sdl {
namespace {

// The remote's buttons travel through SDL's real controller path; no window is needed.
class VirtualControllerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    const InputFrame& pump() {
        // A frame without a size is enough, since no test here reads the pointer.
        mapper.beginFrame({});
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            controllers.handle(event);
            mapper.handle(event);
        }
        return mapper.frame();
    }

    InputMapper mapper;
    GameControllers controllers;
};

TEST_F(VirtualControllerTest, RemoteButtonsArriveAsKeyCodesOncePerPress) {
    VirtualController remote;
    pump();
    ASSERT_EQ(controllers.openCount(), 1u);

    remote.setButton(SDL_CONTROLLER_BUTTON_A, true);
    remote.setButton(SDL_CONTROLLER_BUTTON_START, true);
    const InputFrame& pressed = pump();
    EXPECT_TRUE(pressed.keyWentDown(330));
    EXPECT_TRUE(pressed.keyWentDown(319));

    EXPECT_FALSE(pump().keyWentDown(330)) << "held, not pressed again";
    remote.setButton(SDL_CONTROLLER_BUTTON_A, false);
    remote.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    const InputFrame& next = pump();
    EXPECT_FALSE(next.keyWentDown(330));
    EXPECT_TRUE(next.keyWentDown(276));
}

TEST_F(VirtualControllerTest, UnpluggedControllerIsClosed) {
    {
        VirtualController remote;
        pump();
        ASSERT_EQ(controllers.openCount(), 1u);
    }
    // Leaving the block destroyed the remote; this pump delivers the removal to GameControllers.
    pump();
    EXPECT_EQ(controllers.openCount(), 0u);
}

} // namespace
} // namespace nh::sdl
