#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Fades a sprite's alpha from `minimum` to `maximum` with a smooth step over `duration`
// seconds after its start, then keeps writing `maximum`. The tint's colour stays white.
class AlphaFade final : public ScriptComponent {
public:
    float minimum = 0;
    float maximum = 1;
    float duration = 5;
    Ref<SpriteRenderer> sprite;

    void onStart() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    float startTime = 0;
};

} // namespace nh
