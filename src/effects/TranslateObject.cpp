/*
 * Derives x from game time alone through a triangle wave, so the swing depends neither on the
 * frame rate nor on earlier frames.
 */
#include "effects/TranslateObject.h"

#include "platform/scene/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace nh {

NH_REGISTER_COMPONENT(TranslateObject);

float TranslateObject::pingPong(float v, float length) {
    const float m = length * 2;
    // At time 10, v is 20 and m is 28: 14 - |20 - 14| gives 8, which onFrame shifts to x = 1.
    const float wrapped = std::clamp(v - std::floor(v / m) * m, 0.0f, m);
    return length - std::abs(wrapped - length);
}

void TranslateObject::onFrame() {
    Vec3 p = node().worldPosition();
    p.x = pingPong(swingSpeed * time(), swingLength) - swingLength / 2;
    node().setWorldPosition(p);
}

} // namespace nh
