#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Scrolls the two textures of its renderer's own material with game time and, when asked,
// stretches their vertical scales on a sine wave (between TilingValue and max, with the
// defaults 0.94 to 0.97).
class WaterScroll final : public ScriptComponent {
public:
    float scrollSpeed = 0.5f;
    float scrollSpeedY = 0.5f;
    float scrollSpeed2 = 0.5f;
    float scrollSpeedY2 = 0.5f;
    bool Tiling = false;
    bool TilingOnlyY = false;
    float TilingValue = 0.47f;
    float TilingX = 2;
    float amplitudeY = 5; // radians per second
    float amplitudeY2 = 5;
    float max = 0.5f;
    Ref<Renderer> rend; // set at start to the renderer of this node

    void onStart() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    float verticalScale(float amplitude) const;

    float index = 0; // seconds while a scale animation runs
};

} // namespace nh
