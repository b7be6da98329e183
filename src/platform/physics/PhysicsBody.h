#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

#include <array>
#include <string_view>

namespace nh {

enum class BodyShape : int { Box, Sphere };

template <> struct EnumNames<BodyShape> {
    static constexpr std::array<std::string_view, 2> names{"box", "sphere"};
};

// A body that trigger volumes notice. Its shape is centred on its node and scaled with it;
// rotation is ignored (boxes stay aligned with the world axes), which is all that noticing
// entries needs.
class PhysicsBody final : public Component {
public:
    BodyShape shape = BodyShape::Box;
    Vec3 size{1, 1, 1};  // box: edge lengths
    float radius = 0.5f; // sphere

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
