#include "platform/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (d == 0.0f) {
            // Parallel to this slab: inside it everywhere or nowhere.
            if (o < lo[axis] || o > hi[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) {
            return false;
        }
    }
    if (tFar < 0.0f) {
        return false;  // the box is behind the origin
    }
    // A zero direction leaves tNear unbounded; such a ray only "hits" from inside.
    distance = std::isinf(tNear) ? 0.0f : tNear;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

}  // namespace Engine
