#include "platform/engine/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mesh.h"
#include "platform/engine/Transform.h"

namespace Engine {
namespace {

std::vector<MeshCollider*>& Registry() {
    // Never destroyed: colliders of objects torn down at exit unregister after static destructors ran.
    static auto* colliders = new std::vector<MeshCollider*>();
    return *colliders;
}

}  // namespace

MeshCollider::~MeshCollider() {
    Unregister();
}

const std::vector<MeshCollider*>& MeshCollider::ActiveColliders() {
    return Registry();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    bvh_ = mesh_ ? MeshBvh(*mesh_) : MeshBvh();
    bvhGeometryVersion_ = mesh_ ? mesh_->GeometryVersion() : 0;
}

void MeshCollider::OnEnable() {
    if (!registered_) {
        Registry().push_back(this);
        registered_ = true;
    }
}

void MeshCollider::OnDisable() {
    Unregister();
}

void MeshCollider::Unregister() {
    if (!registered_)
        return;
    auto& list = Registry();
    list.erase(std::find(list.begin(), list.end(), this));
    registered_ = false;
}

const Matrix4x4& MeshCollider::WorldToLocal() const {
    const Matrix4x4& localToWorld = GetTransform()->LocalToWorldMatrix();
    if (localToWorld.m != cachedLocalToWorld_.m) {
        cachedLocalToWorld_ = localToWorld;
        cachedWorldToLocal_ = localToWorld.Inverse();
    }
    return cachedWorldToLocal_;
}

void MeshCollider::RebuildIfChanged() const {
    if (mesh_->GeometryVersion() != bvhGeometryVersion_) {
        bvh_ = MeshBvh(*mesh_);
        bvhGeometryVersion_ = mesh_->GeometryVersion();
    }
}

MeshCollider::LocalRay MeshCollider::Enter(const Ray& ray, float maxDistance) const {
    LocalRay local;
    if (!mesh_)
        return local;
    RebuildIfChanged();
    // An affine map keeps the ray parameter, so local distances are world distances along a unit ray.
    const Matrix4x4& toLocal = WorldToLocal();
    local.origin = toLocal.MultiplyPoint3x4(ray.origin);
    local.direction = toLocal.MultiplyVector(ray.direction);
    local.entry = bvh_.EntryDistance(local.origin, local.direction, maxDistance);
    return local;
}

bool MeshCollider::Cast(const Ray& ray, const LocalRay& local, float maxDistance, RaycastHit& hit) const {
    MeshBvh::Hit found;
    if (!(local.entry <= maxDistance) || !bvh_.Raycast(local.origin, local.direction, maxDistance, found))
        return false;
    // Normals go to the world with the inverse transpose.
    const auto& m = cachedWorldToLocal_.m;
    const Vector3 n = found.normal;
    const Vector3 worldNormal(m[0] * n.x + m[1] * n.y + m[2] * n.z, m[4] * n.x + m[5] * n.y + m[6] * n.z,
                              m[8] * n.x + m[9] * n.y + m[10] * n.z);
    hit.point = ray.GetPoint(found.distance);
    hit.normal = worldNormal.Normalized();
    hit.distance = found.distance;
    hit.triangleIndex = found.triangle;
    hit.collider = const_cast<MeshCollider*>(this);
    return true;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return Cast(ray, Enter(ray, maxDistance), maxDistance, hit);
}

Transform* RaycastHit::GetTransform() const {
    return collider ? collider->GetTransform() : nullptr;
}

}  // namespace Engine
