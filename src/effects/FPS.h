#pragma once

#include "platform/render/Overlay.h"
#include "platform/scene/ScriptComponent.h"

#include <string>

namespace nh {

// Draws the smoothed frame time and frame rate in the top left corner of the screen.
class FPS final : public ScriptComponent {
public:
    static constexpr float smoothing = 0.1f;
    static constexpr int screenParts = 30; // font size and height are in thirtieths of the screen

    int Fontsize = 2;
    Color TextColor{1, 1, 1, 1};

    // "16.7 ms (60 fps)": milliseconds with one decimal, the rate as a whole number.
    static std::string readout(float frameSeconds);
    std::string readout() const { return readout(smoothedDeltaTime); }
    // The rectangle and font size for a screen of this many pixels.
    ScreenRect labelRect(int width, int height) const {
        return {0, 0, width, height * 2 / screenParts};
    }
    int fontSize(int height) const { return Fontsize * height / screenParts; }

    void onFrame() override;
    void onOverlay(Overlay& overlay) override;
    void visitFields(FieldVisitor& v) override;

private:
    float smoothedDeltaTime = 0; // the scene field "deltaTime"
};

} // namespace nh
