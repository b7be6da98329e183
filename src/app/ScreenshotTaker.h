#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Saves the screen to "Screenshot.png" on a physical Tab; on-screen buttons cannot capture.
class ScreenshotTaker final : public ScriptComponent {
public:
    static constexpr KeyCode screenshotKey = Key::Tab;
    static constexpr const char* fileName = "Screenshot.png";
    static constexpr int scaleFactor = 1;

    void onFrame() override;
};

} // namespace nh
