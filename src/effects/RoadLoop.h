#pragma once

#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// Moves a list of nodes toward negative world x at RoadSpeed units per second; a node that
// passes below −RoadLength / 2 jumps forward by RoadLength, so evenly spaced pieces make an
// endless strip. y and z are kept. Whole units: Clang 14 takes no float template arguments.
template <int roadLength, int roadSpeed> class RoadLoop final : public ScriptComponent {
public:
    static constexpr float RoadLength = static_cast<float>(roadLength);
    static constexpr float RoadSpeed = static_cast<float>(roadSpeed);

    std::vector<Ref<SceneNode>> RoadPieces = std::vector<Ref<SceneNode>>(2);

    // An empty entry ends the pass there: the pieces before it have moved this frame.
    void onFrame() override {
        for (const auto& piece : RoadPieces) {
            const Vec3 p = piece->worldPosition();
            float x = p.x - RoadSpeed * deltaTime();
            if (x < -RoadLength / 2) {
                x = x + RoadLength;
            }
            piece->setWorldPosition({x, p.y, p.z});
        }
    }

    void visitFields(FieldVisitor& v) override { v("RoadPieces", RoadPieces); }
};

} // namespace nh
