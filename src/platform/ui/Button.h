#pragma once

#include "platform/input/KeyState.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScreenLayout.h"

#include <string>

namespace nh {

// An on-screen button: a tap or click makes `keyCode` go down in that frame for the
// any-source key query only.
class Button final : public Component {
public:
    KeyCode keyCode = 0;
    std::string label;
    ScreenLayout layout;
    Color color{0.12f, 0.16f, 0.26f, 0.85f};
    Color textColor{0.92f, 0.94f, 1, 1};
    int fontSize = 20;

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
