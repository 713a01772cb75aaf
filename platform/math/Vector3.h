#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace Engine {

/// A 3-D vector or point in left-handed coordinates: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// Widens a 2-D vector: (v.x, v.y, z).
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    /// Components by index 0..2; throws std::out_of_range otherwise.
    float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        throw std::out_of_range("Vector3 index");
    }
    float operator[](int i) const {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        throw std::out_of_range("Vector3 index");
    }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length, or zero when the magnitude is below 1e-5.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross(Right, Up) == Forward in these left-handed axes.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Turns `a` towards `b` by the fraction `t` (clamped to [0, 1]) of the angle between them, with the
    /// length going linearly from |a| to |b|. Opposite vectors turn about a fixed axis perpendicular to `a`;
    /// a (nearly) zero vector or parallel ones interpolate linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    /// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// `vector` projected on the line through `onNormal`; zero when onNormal is zero.
    static Vector3 Project(Vector3 vector, Vector3 onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) {
            return Zero();
        }
        const float s = Dot(vector, onNormal) / sqrMag;
        return {onNormal.x * s, onNormal.y * s, onNormal.z * s};
    }
    /// `vector` with its component along planeNormal removed; unchanged when planeNormal is zero.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const Vector3 along = Project(vector, planeNormal);
        return {vector.x - along.x, vector.y - along.y, vector.z - along.z};
    }
    /// Moves at most maxDistanceDelta towards target, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 to(target.x - current.x, target.y - current.y, target.z - current.z);
        const float sqrDist = to.SqrMagnitude();
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        const float s = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + to.x * s, current.y + to.y * s, current.z + to.z * s};
    }
    /// The vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sqrMag = v.SqrMagnitude();
        if (sqrMag > maxLength * maxLength) {
            const float s = maxLength / std::sqrt(sqrMag);
            return {v.x * s, v.y * s, v.z * s};
        }
        return v;
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector3 operator/(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
constexpr bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f)
        return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle < 1e-4f)
        return LerpUnclamped(a, b, t);
    // The unit vector perpendicular to `from` in the plane of the turn, on the side of `to`.
    Vector3 side = to - from * cosine;
    if (side.SqrMagnitude() < 1e-10f) {
        // Opposite: any perpendicular does; take the one away from the axis `from` is least along.
        const Vector3 axis = std::fabs(from.x) < 0.9f ? Right() : Up();
        side = Cross(from, axis);
    }
    side = side.Normalized();
    const float turned = angle * t;
    return (from * std::cos(turned) + side * std::sin(turned)) * (lengthA + (lengthB - lengthA) * t);
}

/// Drops z.
constexpr Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

/// Component-wise equality within eps.
inline bool ApproximatelyEqual(Vector3 a, Vector3 b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

}  // namespace Engine
