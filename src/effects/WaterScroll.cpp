/*
 * Writes texture offsets from game time each frame and, while a tiling flag is set, texture scales
 * from a separate phase that advances only then. The start hook must run first, because it finds
 * the renderer whose material the frame hook changes.
 */
#include "effects/WaterScroll.h"

#include "platform/scene/ComponentRegistry.h"

#include <cmath>

namespace nh {

NH_REGISTER_COMPONENT(WaterScroll);

void WaterScroll::visitFields(FieldVisitor& v) {
    v("scrollSpeed", scrollSpeed);
    v("scrollSpeedY", scrollSpeedY);
    v("scrollSpeed2", scrollSpeed2);
    v("scrollSpeedY2", scrollSpeedY2);
    v("Tiling", Tiling);
    v("TilingOnlyY", TilingOnlyY);
    v("TilingValue", TilingValue);
    v("TilingX", TilingX);
    v("amplitudeY", amplitudeY);
    v("index", index);
    v("amplitudeY2", amplitudeY2);
    v("max", max);
    v("rend", rend);
}

void WaterScroll::onStart() {
    rend = node().getComponent<Renderer>();
}

float WaterScroll::verticalScale(float amplitude) const {
    // The absolute sine runs from 0 to 1, so the result runs from TilingValue + max to twice
    // TilingValue: with 0.47 and 0.5, from 0.97 down to 0.94.
    return (TilingValue + max) + std::abs(std::sin(index * amplitude)) * (TilingValue - max);
}

void WaterScroll::onFrame() {
    const float t = time();
    Material& m = rend->material();
    if (m.hasProperty("_MainTex")) {
        m.setTextureOffset("_MainTex", {t * scrollSpeed, t * scrollSpeedY});
    }
    if (m.hasProperty("_MainTex2")) {
        m.setTextureOffset("_MainTex2", {t * scrollSpeed2, t * scrollSpeedY2});
    }
    // Tiling wins when both flags are set, and then TilingX replaces the horizontal scale.
    if (Tiling) {
        index = index + deltaTime();
        m.setTextureScale("_MainTex", {TilingX, verticalScale(amplitudeY)});
        m.setTextureScale("_MainTex2", {TilingX, verticalScale(amplitudeY2)});
    } else if (TilingOnlyY) {
        index = index + deltaTime();
        // Both textures take the horizontal scale already set on _MainTex, so only the vertical
        // scales are animated.
        const float horizontal = m.textureScale("_MainTex").x;
        m.setTextureScale("_MainTex", {horizontal, verticalScale(amplitudeY)});
        m.setTextureScale("_MainTex2", {m.textureScale("_MainTex").x, verticalScale(amplitudeY2)});
    }
}

} // namespace nh
