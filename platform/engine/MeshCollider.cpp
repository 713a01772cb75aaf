/*
 * Casts world rays against a mesh by taking them into the mesh's own space, searching the
 * hierarchy there and bringing the hit back. The hierarchy, both matrices and the world bounds are
 * cached, with version numbers that tell when they are stale. Setting a mesh builds its hierarchy
 * at once but leaves the world bounds to the next cast, and Raycast checks both versions before
 * CastCurrent reads the caches.
 */
#include "platform/engine/MeshCollider.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/engine/Mesh.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/ActiveRegistry.h"

namespace Engine {

using Colliders = ActiveRegistry<MeshCollider>;

MeshCollider::~MeshCollider() {
    Colliders::Remove(this, registered_);
}

const std::vector<MeshCollider*>& MeshCollider::ActiveColliders() {
    return Colliders::Items();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    bvh_ = mesh_ ? MeshBvh(*mesh_) : MeshBvh();
    bvhGeometryVersion_ = mesh_ ? mesh_->GeometryVersion() : 0;
    cachedWorldVersion_ = 0;  // the world bounds follow at the next cast
}

// Pairs beyond the shorter span are ignored, and a null mesh gives its collider an empty
// hierarchy.
void MeshCollider::SetSharedMeshes(std::span<MeshCollider* const> colliders,
                                   std::span<const std::shared_ptr<Mesh>> meshes) {
    const std::size_t count = std::min(colliders.size(), meshes.size());
    std::vector<MeshBvh> built(count);
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    // Each worker reads only its meshes' geometry, which nothing changes while the caller waits here.
    auto work = [&] {
        try {
            // The shared counter hands each index to one thread, so the writes to `built` need no
            // lock.
            for (std::size_t i; (i = next.fetch_add(1)) < count;) {
                if (meshes[i])
                    built[i] = MeshBvh(*meshes[i]);
            }
        } catch (...) {
            // An exception leaving a thread's function would end the program, so it is kept for
            // the caller. The thread that failed takes no more meshes.
            std::lock_guard lock(failureLock);
            failure = std::current_exception();
        }
    };
    // The caller counts as one worker: 3 meshes on 8 hardware threads start 2 threads. The inner
    // max covers a reported concurrency of 0, and the last term keeps an empty batch from wrapping
    // below zero.
    const std::size_t workers =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())) - (count > 0 ? 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back(work);
    work();  // the caller takes a share too
    for (std::thread& t : threads)
        t.join();
    // Rethrown before the loop below, so a failed build leaves all the colliders as they were.
    if (failure)
        std::rethrow_exception(failure);
    for (std::size_t i = 0; i < count; ++i) {
        MeshCollider* c = colliders[i];
        c->mesh_ = meshes[i];
        c->bvh_ = std::move(built[i]);
        c->bvhGeometryVersion_ = meshes[i] ? meshes[i]->GeometryVersion() : 0;
        c->cachedWorldVersion_ = 0;
    }
}

void MeshCollider::OnEnable() {
    Colliders::Add(this, registered_);
}

void MeshCollider::OnDisable() {
    Colliders::Remove(this, registered_);
}

// Needs `transform_` to be set, which WorldToLocal does before calling.
void MeshCollider::Refresh(const Matrix4x4& localToWorld) const {
    cachedLocalToWorld_ = localToWorld;
    cachedWorldVersion_ = transform_->WorldVersion();
    cachedWorldToLocal_ = localToWorld.Inverse();
    UpdateWorldBounds();
}

void MeshCollider::Rebuild() const {
    bvh_ = MeshBvh(*mesh_);
    bvhGeometryVersion_ = mesh_->GeometryVersion();
    UpdateWorldBounds();
}

void MeshCollider::UpdateWorldBounds() const {
    const Vector3 lo = bvh_.BoundsMin(), hi = bvh_.BoundsMax();
    worldMin_ = Vector3(INFINITY, INFINITY, INFINITY);
    worldMax_ = Vector3(-INFINITY, -INFINITY, -INFINITY);
    // The bits of `i` pick the corner: 5 takes high x, low y, high z. All eight are needed because
    // a rotation can make any of them the extreme.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const Vector3 w = cachedLocalToWorld_.MultiplyPoint3x4(corner);
        worldMin_ = Vector3::Min(worldMin_, w);
        worldMax_ = Vector3::Max(worldMax_, w);
    }
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool anyHit) const {
    if (!mesh_)
        return false;
    RebuildIfChanged();
    WorldToLocal();
    return CastCurrent(ray, maxDistance, hit, anyHit);
}

// Reads the caches as they stand, so both checks must have run first. The local direction is left
// unnormalized: under a uniform scale of 2 it has length 0.5, and a hit 5 local units away still
// reports 10. A miss leaves `hit` untouched.
bool MeshCollider::CastCurrent(const Ray& ray, float maxDistance, RaycastHit& hit, bool anyHit) const {
    const Matrix4x4& toLocal = cachedWorldToLocal_;
    // An affine map keeps the ray parameter, so local distances are world distances along a unit ray.
    MeshBvh::Hit found;
    if (!bvh_.Raycast(toLocal.MultiplyPoint3x4(ray.origin), toLocal.MultiplyVector(ray.direction),
                      maxDistance, found, anyHit))
        return false;
    // Normals go to the world with the inverse transpose.
    const auto& m = toLocal.m;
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

Transform* RaycastHit::GetTransform() const {
    return collider ? collider->GetTransform() : nullptr;
}

}  // namespace Engine
