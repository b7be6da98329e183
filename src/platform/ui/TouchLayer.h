#pragma once

#include "platform/input/PointerState.h"
#include "platform/render/Overlay.h"
#include "platform/ui/ScreenLayout.h"

namespace nh {

class Scene;
class Slider;
class Button;

// The reference screen of ScreenLayout sizes and offsets. Controls scale by the smaller of the
// screen's two ratios to it, so a layout that fits the reference screen fits every screen: on
// a narrower one (800x600) nothing runs off the sides, only the spare height grows.
inline constexpr float uiReferenceHeight = 720;
inline constexpr float uiReferenceWidth = 1280;

// Pixels per reference unit on a screen.
float uiScale(int screenWidth, int screenHeight);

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
