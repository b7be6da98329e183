#pragma once

#include "platform/input/PointerState.h"
#include "platform/render/Overlay.h"
#include "platform/ui/ScreenLayout.h"

namespace nh {

class Scene;
class Slider;
class Button;

// Reference height of ScreenLayout sizes and offsets: everything scales with the screen height.
inline constexpr float uiReferenceHeight = 720;

// The pixel rectangle (from the top-left corner) a layout takes on a screen.
ScreenRect layoutRect(const ScreenLayout& layout, int screenWidth, int screenHeight);

// The on-screen controls: turns pointer presses on buttons into the button's key code for the
// any-source query, drags sliders, and keeps those presses from reaching the scene's camera.
class TouchLayer {
public:
    // Apply this frame's pointer to the controls of the scene. Call before the frame runs.
    void apply(Scene& scene, FrameInput& input, int screenWidth, int screenHeight);

    // The topmost active button or slider under a pointer position (pixels from bottom left).
    static Button* buttonAt(Scene& scene, Vec2 pointer, int screenWidth, int screenHeight);
    static Slider* sliderAt(Scene& scene, Vec2 pointer, int screenWidth, int screenHeight);

private:
    ObjectId dragged_; // the slider being dragged, if any
};

} // namespace nh
