#include "platform/math/Quat.h"

#include <algorithm>
#include <numbers>

namespace nh {
namespace {

constexpr double degToRad = std::numbers::pi / 180.0;
constexpr double radToDeg = 180.0 / std::numbers::pi;

float wrapDegrees(double d) {
    double r = std::fmod(d, 360.0);
    if (r < 0) {
        r += 360.0;
    }
    auto f = static_cast<float>(r);
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    float len = length(axis);
    if (len == 0) {
        return identity();
    }
    // Large angles (a clock's second hand reaches 518400 degrees) reduce in double first.
    double reduced =
        std::abs(degrees) < 720.0f ? degrees : std::fmod(static_cast<double>(degrees), 720.0);
    auto half = static_cast<float>(reduced * degToRad * 0.5);
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    // Most turns are about one axis: skip the identity factors.
    Quat q;
    if (d.y != 0) {
        q = angleAxis(d.y, {0, 1, 0});
    }
    if (d.x != 0) {
        q = q * angleAxis(d.x, {1, 0, 0});
    }
    if (d.z != 0) {
        q = q * angleAxis(d.z, {0, 0, 1});
    }
    return q;
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
}

Quat Quat::normalized() const {
    float n2 = x * x + y * y + z * z + w * w;
    if (n2 == 0) {
        return identity();
    }
    float inv = 1 / std::sqrt(n2);
    return {x * inv, y * inv, z * inv, w * inv};
}

Vec3 Quat::toEuler() const {
    // Rotation matrix of R = Ry * Rx * Rz; m12 = -sin(x).
    double qx = x, qy = y, qz = z, qw = w;
    double m12 = 2 * (qy * qz - qw * qx);
    double sx = std::clamp(-m12, -1.0, 1.0);
    double ex = std::asin(sx);
    double ey, ez;
    if (std::abs(sx) < 0.9999999) {
        double m02 = 2 * (qx * qz + qw * qy);
        double m22 = 1 - 2 * (qx * qx + qy * qy);
        double m10 = 2 * (qx * qy + qw * qz);
        double m11 = 1 - 2 * (qx * qx + qz * qz);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        double m01 = 2 * (qx * qy - qw * qz);
        double m00 = 1 - 2 * (qy * qy + qz * qz);
        ey = 0; // gimbal lock: y and z turn about the same axis, fold it all into z
        ez = std::atan2(-m01, m00);
    }
    return {wrapDegrees(ex * radToDeg), wrapDegrees(ey * radToDeg), wrapDegrees(ez * radToDeg)};
}

} // namespace nh
