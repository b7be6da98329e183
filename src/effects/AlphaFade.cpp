#include "effects/AlphaFade.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(AlphaFade);

void AlphaFade::visitFields(FieldVisitor& v) {
    v("minimum", minimum);
    v("maximum", maximum);
    v("duration", duration);
    v("startTime", startTime);
    v("sprite", sprite);
}

void AlphaFade::onStart() {
    startTime = time();
}

void AlphaFade::onFrame() {
    // A zero (or negative) duration is an immediate fade, not a division by zero.
    const float u = duration > 0 ? effects::clamp01((time() - startTime) / duration) : 1.0f;
    const float s = 3 * u * u - 2 * u * u * u;
    const float a = maximum * s + minimum * (1 - s);
    sprite->color = {1, 1, 1, a};
}

} // namespace nh
