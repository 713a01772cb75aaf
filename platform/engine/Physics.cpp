#include "platform/engine/Physics.h"

#include "platform/engine/MeshCollider.h"

#include <vector>

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (ray.direction == Vector3::Zero())
        return false;
    // Colliders in the order the ray enters their bounds: once a hit is nearer than the next entry, no
    // collider further on can do better.
    struct Entered {
        MeshCollider* collider;
        MeshCollider::LocalRay local;
    };
    static thread_local std::vector<Entered> entered;
    entered.clear();
    for (MeshCollider* collider : MeshCollider::ActiveColliders()) {
        const MeshCollider::LocalRay local = collider->Enter(ray, maxDistance);
        if (local.entry == Infinity)
            continue;
        // Insertion keeps equal entries in collider order; there are few colliders.
        std::size_t at = entered.size();
        entered.push_back({collider, local});
        for (; at > 0 && entered[at - 1].local.entry > local.entry; --at)
            entered[at] = entered[at - 1];
        entered[at] = {collider, local};
    }
    bool found = false;
    float best = maxDistance;
    RaycastHit candidate;
    for (const Entered& e : entered) {
        if (e.local.entry > best)
            break;
        if (e.collider->Cast(ray, e.local, best, candidate)) {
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
