/*
 * Holds a pair of floats with the arithmetic, interpolation and geometry for 2-D positions and
 * directions. Lengths and distances are all built on SqrMagnitude, so comparisons can stay in
 * squared form and take a square root only when a real length is needed. Operations that divide by
 * a length guard against a zero one, while the division operators test nothing. Compound
 * assignments change the vector in place; the static helpers take copies and return a new value.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace Engine {

/// A 2-D vector or point; y is up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    /// Components by index 0..1; throws std::out_of_range otherwise.
    float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        throw std::out_of_range("Vector2 index");
    }
    float operator[](int i) const {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        throw std::out_of_range("Vector2 index");
    }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length, or zero when the magnitude is below 1e-5.
    Vector2 Normalized() const {
        const float m = Magnitude();
        // The test also fails for a NaN magnitude, so such a vector becomes zero instead of
        // spreading NaN.
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // The divisor is a copy, so v /= v.x still divides y by the old x. A zero divisor is not
    // caught and gives infinities or NaN.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    // t is free to leave [0, 1] and extrapolate: from (0, 10) to (10, 20), t = 1.5 gives (15, 25).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // fmin and fmax pick the other operand when one is NaN, so a NaN component survives only if
    // both inputs have it.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    /// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the ratio just past 1 for parallel vectors, where acos would return
        // NaN; hence the clamp. For (1, 0) and (0, 2) the ratio is 0 / 2, giving 90 degrees.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// `vector` projected on the line through `onNormal`; zero when onNormal is zero.
    static Vector2 Project(Vector2 vector, Vector2 onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) {
            return Zero();
        }
        // Dividing by the squared length means onNormal need not be unit length: (3, 4) on (2, 0)
        // gives s = 6 / 4 = 1.5 and the result (3, 0).
        const float s = Dot(vector, onNormal) / sqrMag;
        return {onNormal.x * s, onNormal.y * s};
    }
    /// Moves at most maxDistanceDelta towards target, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to(target.x - current.x, target.y - current.y);
        const float sqrDist = to.SqrMagnitude();
        // The zero test keeps the division below defined when already at the target. A negative
        // delta never takes this exit otherwise, and moves away from the target.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) to (3, 4) with a delta of 2, s = 2 / 5 = 0.4 and the result is (1.2, 1.6).
        const float s = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + to.x * s, current.y + to.y * s};
    }
    /// The vector shortened to maxLength when longer.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqrMag = v.SqrMagnitude();
        // Comparing squares spares the square root for vectors already short enough, and sqrMag is
        // above zero inside the branch.
        if (sqrMag > maxLength * maxLength) {
            const float s = maxLength / std::sqrt(sqrMag);
            return {v.x * s, v.y * s};
        }
        return v;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// Exact comparison: results of rounding arithmetic may differ here, and NaN equals nothing, itself
// included.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

/// Component-wise equality within eps.
inline bool ApproximatelyEqual(Vector2 a, Vector2 b, float eps = 1e-5f) {
    // The tolerance is absolute, so at large coordinates, where neighbouring floats lie further
    // apart than eps, only equal values pass.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

}  // namespace Engine
