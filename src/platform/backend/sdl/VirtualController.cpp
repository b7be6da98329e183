/*
 * Attaches a virtual SDL joystick laid out as a game controller and keeps it open for the object's
 * lifetime, so that button states set on it pass through SDL as a real device's would; a
 * constructor that fails undoes its earlier steps before it throws.
 */
#include "platform/backend/sdl/VirtualController.h"

#include <stdexcept>
#include <string>

namespace nh::sdl {

VirtualController::VirtualController() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        throw std::runtime_error(std::string("no game controller support: ") + SDL_GetError());
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "NightHush virtual remote";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&description);
    joystick_ = deviceIndex_ >= 0 ? SDL_JoystickOpen(deviceIndex_) : nullptr;
    if (!joystick_) {
        // Copied before the clean-up, since the detach and quit calls below may replace SDL's
        // error text.
        const std::string error = SDL_GetError();
        if (deviceIndex_ >= 0) {
            SDL_JoystickDetachVirtual(deviceIndex_);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("cannot attach a virtual controller: " + error);
    }
}

VirtualController::~VirtualController() {
    // The instance ID stays with the device while indices shift, and it must be read before the
    // close makes joystick_ invalid.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    // Detach by the device's current index: others may have come or gone since.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualController::setButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

} // namespace nh::sdl
