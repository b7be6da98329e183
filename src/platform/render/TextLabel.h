#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScreenLayout.h"

#include <string>

namespace nh {

// Text in the scene at its node's place, or on screen at `layout` when `screenSpace` is set
// (laid out as on-screen controls are).
class TextLabel final : public Component {
public:
    std::string text;
    int fontSize = 20; // pixels on screen; in the world, hundredths of a unit per pixel
    Color color{1, 1, 1, 1};
    bool screenSpace = false;
    ScreenLayout layout{{0.5f, 0.5f}, {0, 0}, {400, 48}};

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
