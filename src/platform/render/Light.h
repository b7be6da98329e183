#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

#include <array>
#include <string_view>

namespace nh {

enum class LightKind : int { Directional, Point };

template <> struct EnumNames<LightKind> {
    static constexpr std::array<std::string_view, 2> names{"directional", "point"};
};

// A light. Its enabled flag is the component's own: a disabled light casts nothing, which is
// cheaper than drawing it at zero intensity. A directional light shines along its node's
// forward axis; a point light from its node's position out to `range`. A point light glows
// with a soft halo in the dark, as a lamp does; a fill light with no lamp where it stands
// (moonlight picked out on a subject) turns its halo off.
class Light final : public Component {
public:
    float intensity = 1;
    Color color{1, 1, 1, 1};
    float range = 10;
    LightKind kind = LightKind::Point;
    bool halo = true;

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
