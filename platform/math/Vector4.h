/*
 * Holds four floats and treats w as a full fourth component throughout: lengths, dot products,
 * interpolation and equality all include it, and nothing divides by w on its own. Code using these
 * as homogeneous points therefore has to keep track of w itself. Distance, Normalized and
 * MoveTowards build on SqrMagnitude, while Project relies on Dot. The explicit constructor from
 * Vector3 and ToVector3 convert between the two sizes, the first filling w with 0 unless told
 * otherwise.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace Engine {

/// A 4-D vector; homogeneous points and matrix columns.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// Widens a 3-D vector: (v.x, v.y, v.z, w).
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Components by index 0..3; throws std::out_of_range otherwise.
    float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        if (i == 3)
            return w;
        throw std::out_of_range("Vector4 index");
    }
    // The const overload returns a copy, so a component can be assigned by index only through a
    // non-const vector.
    float operator[](int i) const {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        if (i == 3)
            return w;
        throw std::out_of_range("Vector4 index");
    }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length, or zero when the magnitude is below 1e-5.
    Vector4 Normalized() const {
        // w counts towards the length: (0, 0, 3, 4) has magnitude 5 and becomes (0, 0, 0.6, 0.8),
        // so normalising a point with w = 1 changes its w too.
        const float m = Magnitude();
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // s is taken by value, so v /= v.w divides all four components by the original w, leaving w at
    // 1 for a finite non-zero w.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
    }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        // Two inputs with the same finite w keep it, since b.w - a.w is 0; points with w = 1 stay
        // at w = 1 for any finite t.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        // Each component is chosen separately, so the result may equal neither input: (1, 5, 0, 1)
        // and (2, 3, 0, 1) give (1, 3, 0, 1).
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
    }
    /// `vector` projected on the line through `onNormal`; zero when onNormal is zero.
    static Vector4 Project(Vector4 vector, Vector4 onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        // Returning early avoids dividing by a zero or tiny squared length, which would give NaN
        // or huge factors.
        if (sqrMag < Mathf::Epsilon) {
            return Zero();
        }
        // (2, 3, 4, 5) on (0, 0, 0, 2) gives s = 10 / 4 = 2.5 and the result (0, 0, 0, 5); the
        // length of onNormal cancels out.
        const float s = Dot(vector, onNormal) / sqrMag;
        return {onNormal.x * s, onNormal.y * s, onNormal.z * s, onNormal.w * s};
    }
    /// Moves at most maxDistanceDelta towards target, never past it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 to(target.x - current.x, target.y - current.y, target.z - current.z,
                         target.w - current.w);
        const float sqrDist = to.SqrMagnitude();
        // Squaring would hide the sign of a negative delta, so the sign is tested first; otherwise
        // a delta of -5 would jump to a target 3 away. Returning target itself also makes arrival
        // exact, free of rounding.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0, 0, 1) to (2, 4, 4, 1) with a delta of 3, the distance is 6, s is 0.5 and the
        // result is (1, 2, 2, 1).
        const float s = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + to.x * s, current.y + to.y * s, current.z + to.z * s, current.w + to.w * s};
    }
};

// w is added as well: two points with w = 1 sum to w = 2, while their difference has w = 0.
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// No component is checked for zero, so a zero in b yields an infinity or NaN in that place alone.
constexpr Vector4 operator/(Vector4 a, Vector4 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

/// Drops w.
constexpr Vector3 ToVector3(Vector4 v) {
    // No perspective divide happens: (2, 4, 6, 2) gives (2, 4, 6). Divide by w first when (1, 2,
    // 3) is wanted.
    return {v.x, v.y, v.z};
}

/// Component-wise equality within eps.
inline bool ApproximatelyEqual(Vector4 a, Vector4 b, float eps = 1e-5f) {
    // A NaN in either vector makes its comparison false, so the vectors count as different.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
           std::fabs(a.w - b.w) <= eps;
}

}  // namespace Engine
