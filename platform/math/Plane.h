#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Engine {

/// The points p with Dot(normal, p) + distance == 0; the normal is kept unit length.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    /// The plane through `point` facing `inNormal`.
    Plane(Vector3 inNormal, Vector3 point)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

    /// Signed distance, positive on the side the normal faces.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    /// True when the ray meets the plane ahead of its origin. `enter` is the distance along the ray, negative
    /// when the plane is behind, 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace Engine
