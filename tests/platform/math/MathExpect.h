/*
 * Gives the math tests readable failure output and a tolerant comparison. The stream operators
 * live in the same namespace as the types, so gtest finds them by argument-dependent lookup, and
 * the predicate uses them to print both values.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/Math.h"

namespace Engine {

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        os << "\n  " << m.GetRow(row);
    }
    return os;
}

/// gtest predicate: a and b approximately equal, printing both on failure.
template <typename T>
::testing::AssertionResult Near(const T& a, const T& b, float eps = 1e-5f) {
    // T needs both an ApproximatelyEqual overload and a stream operator, and the two arguments
    // must have the same type for T to be deduced.
    if (ApproximatelyEqual(a, b, eps)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << a << " vs " << b << " (eps " << eps << ")";
}

}  // namespace Engine
