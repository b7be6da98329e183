/*
 * Turns layouts into pixel rectangles, tests the pointer against them and acts on the control that
 * was hit. A press is resolved once, when it goes down; a slider hit then is remembered by id and
 * follows the pointer until release. The pointer state is edited in place, so code reading the
 * input afterwards does not see a press that a control took.
 */
#include "platform/ui/TouchLayer.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace nh {

float uiScale(int screenWidth, int screenHeight) {
    return std::min(static_cast<float>(screenHeight) / uiReferenceHeight,
                    static_cast<float>(screenWidth) / uiReferenceWidth);
}

// Anchor and offset place the control's centre, and only offset and size are scaled. A 160x48
// layout anchored at 0.5, 0.5 on an 800x600 screen has scale 0.625, so it becomes 100x30 with left
// 350 and top 285.
ScreenRect layoutRect(const ScreenLayout& layout, int screenWidth, int screenHeight) {
    float scale = uiScale(screenWidth, screenHeight);
    float w = layout.size.x * scale, h = layout.size.y * scale;
    float cx = layout.anchor.x * static_cast<float>(screenWidth) + layout.offset.x * scale;
    float cyFromBottom =
        layout.anchor.y * static_cast<float>(screenHeight) + layout.offset.y * scale;
    float top = static_cast<float>(screenHeight) - cyFromBottom - h / 2;
    return {static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

namespace {

bool contains(const ScreenRect& r, Vec2 pointer, int screenHeight) {
    // The pointer's y counts up from the bottom and the rectangle's down from the top, hence the
    // flip. Right and lower edges are excluded, so adjoining controls never share a hit.
    float x = pointer.x, fromTop = static_cast<float>(screenHeight) - pointer.y;
    return x >= static_cast<float>(r.left) && x < static_cast<float>(r.left + r.width) &&
           fromTop >= static_cast<float>(r.top) && fromTop < static_cast<float>(r.top + r.height);
}

// Later components draw on top, so the last hit wins.
template <class T> T* topmostAt(Scene& scene, Vec2 pointer, int screenWidth, int screenHeight) {
    T* hit = nullptr;
    for (T* t : scene.componentsOf<T>()) {
        if (t->isActiveAndEnabled() &&
            contains(layoutRect(t->layout, screenWidth, screenHeight), pointer, screenHeight)) {
            hit = t;
        }
    }
    return hit;
}

void dragTo(Slider& slider, Vec2 pointer, int screenWidth, int screenHeight) {
    ScreenRect r = layoutRect(slider.layout, screenWidth, screenHeight);
    float t;
    if (r.height > r.width) { // vertical: bottom is the minimum
        float bottom = static_cast<float>(screenHeight - (r.top + r.height));
        t = (pointer.y - bottom) / static_cast<float>(std::max(1, r.height));
    } else {
        t = (pointer.x - static_cast<float>(r.left)) / static_cast<float>(std::max(1, r.width));
    }
    // Clamping holds the value at an end while the pointer runs past it. With left 510, width 260
    // and pointer x 575, t is 0.25.
    t = std::clamp(t, 0.0f, 1.0f);
    slider.value = slider.minValue + (slider.maxValue - slider.minValue) * t;
}

} // namespace

Button* TouchLayer::buttonAt(Scene& scene, Vec2 pointer, int screenWidth, int screenHeight) {
    return topmostAt<Button>(scene, pointer, screenWidth, screenHeight);
}

Slider* TouchLayer::sliderAt(Scene& scene, Vec2 pointer, int screenWidth, int screenHeight) {
    return topmostAt<Slider>(scene, pointer, screenWidth, screenHeight);
}

void TouchLayer::apply(Scene& scene, FrameInput& input, int screenWidth, int screenHeight) {
    PointerState& p = input.pointer;
    auto* dragged = dynamic_cast<Slider*>(Object::lookup(dragged_));
    if (p.buttonDown(0)) {
        // Buttons are tried first, so a button wins over an overlapping slider whichever is drawn
        // on top.
        if (Button* b = buttonAt(scene, p.position, screenWidth, screenHeight)) {
            input.keys.pressButton(b->keyCode);
            p.overUi = true;
        } else if (Slider* s = sliderAt(scene, p.position, screenWidth, screenHeight)) {
            dragged = s;
            dragged_ = s->id();
            p.overUi = true;
        } else {
            p.overUi = false;
        }
    }
    // A click pressed and released within one frame still sets the slider where it landed.
    if (dragged && (p.buttonHeld(0) || p.buttonDown(0))) {
        dragTo(*dragged, p.position, screenWidth, screenHeight);
    }
    if (!p.buttonHeld(0)) {
        dragged_ = {};
    }
    // A press that landed on a control never also steers the camera.
    if (p.overUi) {
        // Cleared before overUi is reset below, so a click released within its own frame is
        // swallowed too.
        p.down = {};
        if (!p.buttonHeld(0)) {
            p.overUi = false;
        } else {
            p.held[0] = false;
        }
    }
}

} // namespace nh
