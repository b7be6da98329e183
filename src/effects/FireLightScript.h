#pragma once

#include "platform/render/Light.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Flickers a light: every frame a new intensity between the two bounds from noise at a fresh
// random coordinate, so consecutive frames are uncorrelated.
class FireLightScript final : public ScriptComponent {
public:
    static constexpr float noiseRange = 150;

    float minIntensity = 0.25f;
    float maxIntensity = 0.5f;
    Ref<Light> fireLight; // the light component on its node is written

    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    float random_ = 0; // the scene field "random": the latest noise coordinate
};

} // namespace nh
