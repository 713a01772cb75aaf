#include "platform/engine/Physics.h"

#include "platform/engine/MeshCollider.h"

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (ray.direction == Vector3::Zero())
        return false;
    bool found = false;
    float best = maxDistance;
    RaycastHit candidate;
    for (MeshCollider* collider : MeshCollider::ActiveColliders()) {
        if (collider->Raycast(ray, best, candidate)) {
            hit = candidate;
            best = candidate.distance;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) {
    return Raycast(Ray(origin, direction), hit, maxDistance);
}

}  // namespace Engine
