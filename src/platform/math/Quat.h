#pragma once

#include "platform/math/Vec.h"

namespace nh {

// A unit quaternion. Euler angles are degrees, applied about z, then x, then y (each about the
// parent's axes), the order scene files use for "rotation".
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat identity() { return {}; }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }

    // Euler angles in [0, 360) that give this rotation.
    Vec3 toEuler() const;
    Quat normalized() const;
    Quat inverse() const { return {-x, -y, -z, w}; }

    friend Quat operator*(Quat a, Quat b);
    friend Vec3 operator*(Quat q, Vec3 v);
    friend bool operator==(Quat, Quat) = default;
};

} // namespace nh
