#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshBvh.h"
#include "platform/engine/RaycastHit.h"
#include "platform/engine/Transform.h"
#include "platform/math/Math.h"

namespace Engine {

class Mesh;

/// A collider shaped like a mesh, for ray casts. Setting the mesh builds its bounding-volume hierarchy once;
/// it is built again only when the mesh's geometry changes. Only front faces are hit. While active and
/// enabled the collider takes part in `Physics::Raycast`.
class MeshCollider : public Component {
public:
    MeshCollider() = default;
    ~MeshCollider() override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// Sets the meshes of several colliders at once (`colliders[i]` gets `meshes[i]`), building their
    /// hierarchies side by side on worker threads; returns when every one is built.
    static void SetSharedMeshes(std::span<MeshCollider* const> colliders,
                                std::span<const std::shared_ptr<Mesh>> meshes);

    /// Casts a world ray (unit direction) against this collider alone, up to `maxDistance`: the nearest front
    /// face, or with `anyHit` the first one found.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool anyHit = false) const;
    /// Where a world ray (unit direction; `inverseDirection` from `MeshBvh::InverseDirection`) enters the
    /// collider's world bounds within `maxDistance`, or infinity. Never more than the distance of any hit, so
    /// callers can order colliders by it and stop early. It brings the hierarchy and the world bounds up to
    /// date.
    [[gnu::always_inline]] float EntryDistance(const Ray& ray, const Vector3& inverseDirection,
                                               float maxDistance) const {
        if (!mesh_)
            return INFINITY;
        RebuildIfChanged();
        if (bvh_.Empty())
            return INFINITY;
        WorldToLocal();  // keeps the world bounds current
        const Vector3 t1 = (worldMin_ - ray.origin) * inverseDirection,
                      t2 = (worldMax_ - ray.origin) * inverseDirection;
        const float enter = std::max(std::max(std::min(t1.x, t2.x), std::min(t1.y, t2.y)),
                                     std::max(std::min(t1.z, t2.z), 0.0f));
        const float leave = std::min(std::min(std::max(t1.x, t2.x), std::max(t1.y, t2.y)),
                                     std::min(std::max(t1.z, t2.z), maxDistance));
        return enter <= leave * 1.000001f ? enter : INFINITY;
    }

    /// Bytes held by the collision hierarchy.
    std::size_t MemoryBytes() const { return bvh_.MemoryBytes(); }

    /// The colliders taking part in ray casts now (active and enabled), in the order they became so.
    static const std::vector<MeshCollider*>& ActiveColliders();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    // The checks every cast makes, inline; the work when something changed, out of line.
    void RebuildIfChanged() const {
        if (mesh_->GeometryVersion() != bvhGeometryVersion_)
            Rebuild();
    }
    const Matrix4x4& WorldToLocal() const {
        if (!transform_)
            transform_ = GetTransform();  // an object keeps its transform for life
        const Matrix4x4& localToWorld = transform_->LocalToWorldMatrix();
        if (transform_->WorldVersion() != cachedWorldVersion_)
            Refresh(localToWorld);
        return cachedWorldToLocal_;
    }
    /// The cast itself, for a collider whose hierarchy and matrices were brought up to date in this cast.
    bool CastCurrent(const Ray& ray, float maxDistance, RaycastHit& hit, bool anyHit) const;
    void Rebuild() const;
    void Refresh(const Matrix4x4& localToWorld) const;
    void UpdateWorldBounds() const;

    std::shared_ptr<Mesh> mesh_;
    mutable Transform* transform_ = nullptr;
    mutable MeshBvh bvh_;
    mutable std::uint64_t bvhGeometryVersion_ = 0;
    mutable Matrix4x4 cachedLocalToWorld_ = Matrix4x4::Zero();
    /// The transform's world version when the two matrices were taken; 0 for none yet.
    mutable std::uint64_t cachedWorldVersion_ = 0;
    mutable Matrix4x4 cachedWorldToLocal_;
    mutable Vector3 worldMin_, worldMax_;  ///< the hierarchy's bounds in the world, with the matrices
    bool registered_ = false;
};

}  // namespace Engine
