/*
 * Gathers SDL events into one InputFrame. For each frame beginFrame() comes first, as it clears
 * the last presses and stores the window sizes that pointer positions are scaled by; then handle()
 * takes each event, and frame() gives the result. Keys and controller buttons become the
 * application's codes through KeyCodeTable, while mouse events update the pointer and its buttons.
 */
#include "platform/backend/sdl/InputMapper.h"

#include "platform/backend/sdl/KeyCodeTable.h"

namespace nh::sdl {
namespace {

int pointerButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return InputFrame::primaryButton;
    case SDL_BUTTON_RIGHT:
        return InputFrame::secondaryButton;
    case SDL_BUTTON_MIDDLE:
        return InputFrame::middleButton;
    default:
        return -1;
    }
}

bool isEnter(SDL_Scancode scancode) {
    return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
}

} // namespace

// Held buttons, the pointer position and a quit request are not reset: they carry over until an
// event changes them, and a quit request stays set.
void InputMapper::beginFrame(const WindowMetrics& metrics) {
    metrics_ = metrics;
    frame_.keysWentDown.reset();
    frame_.buttonWentDown = {};
    frame_.sceneSteps = 0;
    frame_.stopRequested = false;
    frame_.anyPress = false;
    frame_.widthPixels = metrics.widthPixels;
    frame_.heightPixels = metrics.heightPixels;
    fullscreenToggle_ = false;
}

void InputMapper::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        frame_.quitRequested = true;
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_CONTROLLERBUTTONDOWN: {
        frame_.anyPress = true;
        const int code = KeyCodeTable::fromControllerButton(
            static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (code != KeyCodeTable::noKey) {
            frame_.keysWentDown.set(static_cast<std::size_t>(code));
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The pointer moves first, so a click is reported where it happened even if no motion
        // event came before it.
        movePointer(event.button.x, event.button.y);
        handleButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        movePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        frame_.anyPress = true;
        break;
    case SDL_WINDOWEVENT:
        // A release outside a window that lost focus never arrives: let go of everything.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            frame_.buttonHeld = {};
        }
        break;
    default:
        break;
    }
}

void InputMapper::handleKey(const SDL_KeyboardEvent& key) {
    // Auto-repeat would otherwise count as a new press, and holding Alt+Enter would keep switching
    // the toggle.
    if (key.repeat != 0) {
        return;
    }
    // Set before the early returns below, so that Alt+Enter, media keys and keys without a code
    // count as well.
    frame_.anyPress = true;
    if (isEnter(key.keysym.scancode) && (key.keysym.mod & KMOD_ALT) != 0) {
        // Two presses within one frame cancel out.
        fullscreenToggle_ = !fullscreenToggle_;
        return;
    }
    switch (key.keysym.scancode) {
    case SDL_SCANCODE_AUDIONEXT:
        ++frame_.sceneSteps;
        return;
    case SDL_SCANCODE_AUDIOPREV:
        --frame_.sceneSteps;
        return;
    case SDL_SCANCODE_AUDIOSTOP:
        frame_.stopRequested = true;
        return;
    default:
        break;
    }
    const int code = KeyCodeTable::fromKey(key.keysym.scancode, key.keysym.sym);
    // noKey is -1, which as an index would be far outside the bitset and make set() throw.
    if (code != KeyCodeTable::noKey) {
        frame_.keysWentDown.set(static_cast<std::size_t>(code));
    }
}

void InputMapper::handleButton(Uint8 sdlButton, bool down) {
    const int index = pointerButtonIndex(sdlButton);
    // Buttons without a slot, such as the side buttons, still move the pointer but change no
    // button state.
    if (index < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    frame_.buttonHeld[slot] = down;
    if (down) {
        // Kept apart from buttonHeld so that a press and release within one frame is not lost:
        // held ends false, went-down stays true.
        frame_.buttonWentDown[slot] = true;
    }
}

void InputMapper::movePointer(int x, int y) {
    // With a window of 800x600 points and 1600x1200 pixels, the mouse at (100, 50) becomes x 200
    // and y 1200 - 100 = 1100. A size of zero points is taken as 1 to avoid dividing by zero.
    const float scaleX = static_cast<float>(metrics_.widthPixels) /
                         static_cast<float>(metrics_.widthPoints > 0 ? metrics_.widthPoints : 1);
    const float scaleY = static_cast<float>(metrics_.heightPixels) /
                         static_cast<float>(metrics_.heightPoints > 0 ? metrics_.heightPoints : 1);
    frame_.pointerX = static_cast<float>(x) * scaleX;
    frame_.pointerY = static_cast<float>(metrics_.heightPixels) - static_cast<float>(y) * scaleY;
}

} // namespace nh::sdl
