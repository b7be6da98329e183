#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Keeps its node at a fixed point of the main camera's view, 9 units in front of it, rewritten
// every frame so that it follows every camera movement.
class SetPosition final : public ScriptComponent {
public:
    static constexpr Vec3 viewPoint{0.26f, 0.93f, 9}; // fractions of width and height, depth

    void onFrame() override;
};

} // namespace nh
