#include "platform/engine/Physics.h"

#include "platform/engine/MeshCollider.h"

#include <array>

#include <vector>

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return Cast(ray, hit, maxDistance, false);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
    RaycastHit ignored;
    return Cast(Ray(origin, direction), ignored, maxDistance, true);
}

bool Physics::Cast(const Ray& ray, RaycastHit& hit, float maxDistance, bool anyHit) {
    if (ray.direction == Vector3::Zero())
        return false;
    const Vector3 inverseDirection = MeshBvh::InverseDirection(ray.direction);
    // Colliders in the order the ray enters their bounds: once a hit is nearer than the next entry, no
    // collider further on can do better.
    struct Entered {
        MeshCollider* collider;
        float entry;
    };
    // On the stack for the usual few colliders; a scene with many more spills into the heap.
    constexpr std::size_t Inline = 32;
    std::array<Entered, Inline> inlineEntries;
    std::vector<Entered> spilled;
    Entered* entered = inlineEntries.data();
    std::size_t count = 0;
    const auto& colliders = MeshCollider::ActiveColliders();
    if (colliders.size() > Inline) {
        spilled.resize(colliders.size());
        entered = spilled.data();
    }
    for (MeshCollider* collider : colliders) {
        const float entry = collider->EntryDistance(ray, inverseDirection, maxDistance);
        if (entry == Infinity)
            continue;
        // Insertion keeps equal entries in collider order; there are few colliders.
        std::size_t at = count++;
        for (; at > 0 && entered[at - 1].entry > entry; --at)
            entered[at] = entered[at - 1];
        entered[at] = {collider, entry};
    }
    bool found = false;
    float best = maxDistance;
    RaycastHit candidate;
    for (std::size_t i = 0; i < count; ++i) {
        const Entered& e = entered[i];
        if (e.entry > best)
            break;
        // Its entry distance has just brought it up to date.
        if (e.collider->CastCurrent(ray, best, candidate, anyHit)) {
            hit = candidate;
            best = candidate.distance;
            found = true;
            if (anyHit)
                break;
        }
    }
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) {
    return Raycast(Ray(origin, direction), hit, maxDistance);
}

}  // namespace Engine
