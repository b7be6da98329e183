#pragma once

#include "platform/scene/Component.h"

namespace nh {

// The black-and-white look: while enabled, the camera image passes through the filter.
class PostProcessFilter final : public Component {
public:
    float saturation = 0; // 0 grey, 1 full colour
    float contrast = 1.1f;
    float vignette = 0.25f;

    // Defined in the source file, which holds the class's vtable and type information:
    // whoever uses the class links that file in, and with it the class's registration.
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
