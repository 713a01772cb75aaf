#pragma once

#include "platform/math/Vector3.h"

namespace Engine {

class MeshCollider;
class Transform;

/// What a ray cast met: the world point, the surface's geometric normal (unit, facing the ray), the distance
/// along the ray and the collider. The pointers are valid for the frame of the cast.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;
    MeshCollider* collider = nullptr;

    /// The transform of the collider that was hit, or null when nothing was.
    Transform* GetTransform() const;
};

}  // namespace Engine
