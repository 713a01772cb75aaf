#pragma once

#include <cmath>

#include "platform/math/Vector3.h"

namespace Engine {

/// A rotation. Euler angles are degrees applied z first, then x, then y (Ry * Rx * Rz on column vectors);
/// positive angles turn clockwise when looking along the axis, as left-handed axes do.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// The identity rotation.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Rotation by Euler angles in degrees (z, then x, then y).
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    /// The Euler angles in degrees, each in [0, 360). At gimbal lock (x = +-90) z is 0 and y takes the turn.
    Vector3 EulerAngles() const;

    /// Rotation by `degrees` about `axis` (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Rotation whose forward (+z) is `forward` and whose up is as close to `upwards` as possible. Identity
    /// for a zero forward; when up is parallel to forward, the shortest turn from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    /// The shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    /// Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// The inverse rotation (conjugate over squared norm).
    static Quaternion Inverse(Quaternion q) {
        const float n = Dot(q, q);
        return n > 0.0f ? Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n) : Identity();
    }
    /// Unit length; identity when the norm is (nearly) zero.
    static Quaternion Normalize(Quaternion q) {
        const float m = std::sqrt(Dot(q, q));
        return m > 1e-5f ? Quaternion(q.x / m, q.y / m, q.z / m, q.w / m) : Identity();
    }
    Quaternion Normalized() const { return Normalize(*this); }
};

/// Composition: (a * b) rotates by b first, then by a.
inline Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates a vector by a unit quaternion.
inline Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

constexpr bool operator==(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

/// Same rotation within eps per component; q and -q count as equal.
inline bool ApproximatelyEqual(Quaternion a, Quaternion b, float eps = 1e-5f) {
    const bool same = std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
                      std::fabs(a.z - b.z) <= eps && std::fabs(a.w - b.w) <= eps;
    const bool negated = std::fabs(a.x + b.x) <= eps && std::fabs(a.y + b.y) <= eps &&
                         std::fabs(a.z + b.z) <= eps && std::fabs(a.w + b.w) <= eps;
    return same || negated;
}

}  // namespace Engine
