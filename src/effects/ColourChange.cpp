/*
 * Eases two material colours toward their targets, more slowly the nearer they get.
 */
#include "effects/ColourChange.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ColourChange);

void ColourChange::visitFields(FieldVisitor& v) {
    v("m_Material", m_Material);
    v("fadeSpeed", fadeSpeed);
    v("BottomColor", BottomColor);
    v("TopColor", TopColor);
}

void ColourChange::onFrame() {
    // With fadeSpeed 1 and frames of 0.25 s, a channel at 0 with target 1 goes to 0.25, then
    // 0.4375.
    const float step = fadeSpeed * deltaTime();
    m_Material->setColor("_Color2", effects::lerp(m_Material->color("_Color2"), TopColor, step));
    m_Material->setColor("_Color1", effects::lerp(m_Material->color("_Color1"), BottomColor, step));
}

} // namespace nh
