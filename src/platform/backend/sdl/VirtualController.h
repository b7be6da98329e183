#pragma once

#include <SDL.h>

namespace nh::sdl {

// A test hook: attaches SDL's virtual game controller, whose buttons then produce real
// controller events in this process, as a TV remote's would.
class VirtualController {
public:
    VirtualController(); // Throws std::runtime_error when SDL refuses
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // Takes effect at the next event pump.
    void setButton(SDL_GameControllerButton button, bool down);

private:
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace nh::sdl
