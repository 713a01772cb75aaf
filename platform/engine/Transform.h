#pragma once

#include <cstdint>

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

namespace Engine {

enum class Space { World, Self };

/// Placement of an object: local position, rotation and scale relative to its parent, and the hierarchy.
/// The world matrix is cached and recomputed after any change above it.
class Transform : public Component {
public:
    Transform() = default;

    // Local placement.
    const Vector3& LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World placement.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    const Matrix4x4& LocalToWorldMatrix() const {
        if (dirty_)
            RecomputeLocalToWorld();
        return localToWorld_;
    }
    /// A number that changes each time the local-to-world matrix is recomputed (after any change to this
    /// transform or one above it): equal numbers mean the same matrix. Read it after `LocalToWorldMatrix`.
    std::uint64_t WorldVersion() const { return worldVersion_; }
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());

    // Hierarchy.
    Transform* Parent() const;
    /// Moves the object under `parent` (a root of its scene when null). With `worldPositionStays` the world
    /// placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    /// A descendant by a "/"-separated path of names, or null.
    Transform* Find(std::string_view path) const;
    Transform* Root() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    /// Called after the parent's rect changed or the object moved to another parent.
    virtual void OnParentChanged() {}

    /// Reads "position", "rotation" (Euler degrees) and "scale", all local.
    void Deserialize(FieldReader& fields) override;

protected:
    friend class TemplateInstantiator;
    void MarkDirty();
    /// Reads rotation and scale only (rect transforms derive their position from the layout).
    void DeserializeRotationAndScale(FieldReader& fields);
    /// Sets the local position without the rect-layout bookkeeping of derived types.
    void StoreLocalPosition(const Vector3& p);

private:
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    void RecomputeLocalToWorld() const;

    mutable Matrix4x4 localToWorld_ = Matrix4x4::Identity();
    mutable std::uint64_t worldVersion_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace Engine
