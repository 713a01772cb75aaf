#pragma once

#include <limits>

#include "platform/engine/RaycastHit.h"
#include "platform/math/Math.h"

namespace Engine {

/// Ray casts against every active mesh collider of the loaded scenes.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest front face the ray meets within `maxDistance` (unlimited by default).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity);
    /// The same from an origin and a direction (normalised here; a zero direction meets nothing).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity);
    /// Whether the ray meets any front face within `maxDistance`; it stops at the first one found.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity);

private:
    static bool Cast(const Ray& ray, RaycastHit& hit, float maxDistance, bool anyHit);
};

}  // namespace Engine
