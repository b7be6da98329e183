#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Fields.h"

namespace nh {

// Where a control sits on screen: an anchor point as a fraction of the screen (0,0 bottom
// left, 1,1 top right), an offset from it and a size, both in pixels at a 720-pixel-high
// reference screen (scaled with the screen's height).
struct ScreenLayout {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{160, 48};

    // The three settings as every control names them in scene files.
    void visitFields(FieldVisitor& v) {
        v("anchor", anchor);
        v("offset", offset);
        v("size", size);
    }
};

} // namespace nh
