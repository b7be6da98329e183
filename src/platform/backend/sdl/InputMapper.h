#pragma once

#include "platform/backend/sdl/InputFrame.h"

#include <SDL.h>

namespace nh::sdl {

struct WindowMetrics {
    int widthPoints = 1; // Window size as the desktop measures it (mouse coordinates)
    int heightPoints = 1;
    int widthPixels = 1; // Drawable size; larger on HiDPI screens
    int heightPixels = 1;
};

// Folds the SDL events of one frame into an InputFrame. Touches arrive as SDL's emulated
// primary mouse button, so a tap is pointer button 0.
class InputMapper {
public:
    void beginFrame(const WindowMetrics& metrics); // Clears the went-down state
    void handle(const SDL_Event& event);

    const InputFrame& frame() const { return frame_; }
    bool fullscreenToggleRequested() const { return fullscreenToggle_; } // Alt+Enter this frame

private:
    void handleKey(const SDL_KeyboardEvent& key);
    void handleButton(Uint8 sdlButton, bool down);
    void movePointer(int x, int y);

    InputFrame frame_;
    WindowMetrics metrics_;
    bool fullscreenToggle_ = false;
};

} // namespace nh::sdl
