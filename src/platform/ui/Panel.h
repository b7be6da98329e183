#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ScreenLayout.h"

namespace nh {

// A translucent rounded rectangle on screen: the backdrop of a menu panel or a card.
class Panel final : public Component {
public:
    ScreenLayout layout{{0.5f, 0.5f}, {0, 0}, {400, 300}};
    Color color{0.05f, 0.07f, 0.12f, 0.6f};
    float cornerRadius = 14; // pixels at the 720-pixel reference height
    float outlineWidth = 0;  // 0 fills; more draws a ring of that width
    float softness = 1;      // edge feathering in pixels; large values make a glow

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
