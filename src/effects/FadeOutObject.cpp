/*
 * Counts up to a lifetime, then thins the renderer's colour frame by frame until the node is
 * destroyed.
 */
#include "effects/FadeOutObject.h"

#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(FadeOutObject);

void FadeOutObject::visitFields(FieldVisitor& v) {
    v("lifetime", lifetime);
    v("fade", fade);
    v("timer", timer);
}

void FadeOutObject::onFrame() {
    timer = timer + deltaTime();
    if (timer < lifetime) {
        return;
    }
    auto* renderer = node().getComponent<Renderer>();
    if (!renderer) {
        settingError();
    }
    Material& own = renderer->material();
    // The colour is read back from the material each frame, so the divisions add up: from alpha 1
    // it takes 25 frames to reach 0.1.
    fade = own.color("_Color");
    fade.a = fade.a / alphaDivisor;
    own.setColor("_Color", fade);
    if (static_cast<double>(fade.a) <= destroyAlpha) {
        destroy(node());
    }
}

} // namespace nh
