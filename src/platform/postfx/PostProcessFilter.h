#pragma once

#include "platform/scene/Component.h"

namespace nh {

// The black-and-white look: while enabled, the camera image passes through the filter.
class PostProcessFilter final : public Component {
public:
    float saturation = 0; // 0 grey, 1 full colour
    float contrast = 1.1f;
    float vignette = 0.25f;

    void visitFields(FieldVisitor& v) override {
        v("saturation", saturation);
        v("contrast", contrast);
        v("vignette", vignette);
    }
};

} // namespace nh
