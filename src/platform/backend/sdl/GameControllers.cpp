/*
 * Keeps the open controllers in a map that SDL's added and removed events fill and empty. The
 * destructor closes those still open, so it has to run before SDL's controller subsystem shuts
 * down.
 */
#include "platform/backend/sdl/GameControllers.h"

namespace nh::sdl {

GameControllers::~GameControllers() {
    for (auto& [id, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
}

void GameControllers::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller) {
            // The added event carries a device index but the removed event an instance ID, so the
            // map's key is taken from the opened controller.
            const SDL_JoystickID id =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (!open_.emplace(id, controller).second) {
                SDL_GameControllerClose(controller); // Already open: drop the extra reference
            }
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto found = open_.find(event.cdevice.which);
        if (found != open_.end()) {
            SDL_GameControllerClose(found->second);
            open_.erase(found);
        }
    }
}

} // namespace nh::sdl
