#pragma once

#include <SDL.h>
#include <map>

namespace nh::sdl {

// Opens every game controller as it is plugged in (so its buttons send events) and closes
// it when it goes. Needs SDL's game controller subsystem.
class GameControllers {
public:
    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    void handle(const SDL_Event& event);
    std::size_t openCount() const { return open_.size(); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

} // namespace nh::sdl
