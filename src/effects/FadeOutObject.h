#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// After `lifetime` seconds, divides the alpha of its node's renderer by 1.1 every frame and
// destroys the node once the alpha is down to 0.1. The fade counts frames, not seconds.
class FadeOutObject final : public ScriptComponent {
public:
    static constexpr float alphaDivisor = 1.1f;
    static constexpr double destroyAlpha = 0.1;

    float lifetime = 2;

    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    Color fade;
    float timer = 0;
};

} // namespace nh
