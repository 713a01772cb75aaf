#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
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
    /// Where a world ray (unit direction; `inverseDirection` is 1 / it per axis) enters the collider's world
    /// bounds within `maxDistance`, or infinity. Never more than the distance of any hit, so callers can
    /// order colliders by it and stop early.
    float EntryDistance(const Ray& ray, const Vector3& inverseDirection, float maxDistance) const;

    /// 1 / d per axis, with a huge number of d's sign for 0, as `EntryDistance` takes it.
    static Vector3 InverseDirection(const Vector3& d);

    /// Bytes held by the collision hierarchy.
    std::size_t MemoryBytes() const { return bvh_.MemoryBytes(); }

    /// The colliders taking part in ray casts now (active and enabled), in the order they became so.
    static const std::vector<MeshCollider*>& ActiveColliders();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    // The checks every cast makes, inline; the work when something changed, out of line.
    void RebuildIfChanged() const {
        if (mesh_->GeometryVersion() != bvhGeometryVersion_)
            Rebuild();
    }
    const Matrix4x4& WorldToLocal() const {
        const Matrix4x4& localToWorld = GetTransform()->LocalToWorldMatrix();
        // Bitwise: any change at all refreshes the inverse.
        if (std::memcmp(localToWorld.m.data(), cachedLocalToWorld_.m.data(), sizeof(localToWorld.m)) != 0)
            Refresh(localToWorld);
        return cachedWorldToLocal_;
    }
    void Rebuild() const;
    void Refresh(const Matrix4x4& localToWorld) const;
    void UpdateWorldBounds() const;

    std::shared_ptr<Mesh> mesh_;
    mutable MeshBvh bvh_;
    mutable std::uint64_t bvhGeometryVersion_ = 0;
    mutable Matrix4x4 cachedLocalToWorld_ = Matrix4x4::Zero();
    mutable Matrix4x4 cachedWorldToLocal_;
    mutable Vector3 worldMin_, worldMax_;  ///< the hierarchy's bounds in the world, with the matrices
    bool registered_ = false;
};

}  // namespace Engine
