#pragma once

#include "platform/input/KeyState.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

#include <string>

namespace nh {

// Where a control sits on screen: an anchor point as a fraction of the screen (0,0 bottom
// left, 1,1 top right), an offset from it and a size, both in pixels at a 720-pixel-high
// reference screen (scaled with the screen's height).
struct ScreenLayout {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{160, 48};
};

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
