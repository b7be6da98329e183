/*
 * Keeps a running average of the frame time and draws it as text. onFrame updates the average, and
 * onOverlay formats it and lays it out from the current screen size, so the label follows a
 * resize.
 */
#include "effects/FPS.h"

#include "platform/render/Overlay.h"
#include "platform/scene/ComponentRegistry.h"

#include <cmath>
#include <cstdio>

namespace nh {

NH_REGISTER_COMPONENT(FPS);

void FPS::visitFields(FieldVisitor& v) {
    v("deltaTime", smoothedDeltaTime, FieldLimits::range(0, 3600));
    v("Fontsize", Fontsize, FieldLimits::range(0, screenParts));
    v("TextColor", TextColor);
}

std::string FPS::readout(float frameSeconds) {
    const float ms = frameSeconds * 1000;
    const float fps = 1 / frameSeconds;
    // Halves round away from zero, as a readout is expected to; printf alone rounds to even.
    const double msShown = std::round(static_cast<double>(ms) * 10) / 10;
    const double fpsShown = std::round(static_cast<double>(fps));
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", msShown, fpsShown);
    return text;
}

void FPS::onFrame() {
    // A tenth of the difference is added each frame: starting at 0 with steady 0.02 s frames, the
    // average is 0.002, then 0.0038.
    smoothedDeltaTime = smoothedDeltaTime + (deltaTime() - smoothedDeltaTime) * smoothing;
}

void FPS::onOverlay(Overlay& overlay) {
    const int w = screenWidth();
    const int h = screenHeight();
    overlay.label(labelRect(w, h), readout(), fontSize(h), TextColor);
}

} // namespace nh
