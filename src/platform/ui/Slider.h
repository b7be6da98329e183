#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ScreenLayout.h"

#include <string>

namespace nh {

// An on-screen slider; dragging sets `value` between `minValue` and `maxValue`.
class Slider final : public Component {
public:
    float value = 1;
    float minValue = 0;
    float maxValue = 1;
    std::string label;
    ScreenLayout layout{{0.5f, 0.5f}, {0, 0}, {260, 36}};

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
