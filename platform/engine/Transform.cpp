/*
 * Keeps each object's position, rotation and scale relative to its parent and derives world values
 * from the chain of parents. Setters store local values and mark the subtree dirty;
 * RecomputeLocalToWorld rebuilds a cached matrix and clears the mark. World setters first convert
 * into the parent's space and then use the local ones. The hierarchy itself belongs to the game
 * objects and scenes, so reparenting and reordering move owning pointers between or within their
 * lists.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/detail/ObjectPath.h"
#include "platform/engine/detail/World.h"

namespace Engine {

void Transform::Deserialize(FieldReader& fields) {
    Vector3 p = localPosition_;
    fields.Read("position", p);
    DeserializeRotationAndScale(fields);
    // Position goes through its setter, while rotation and scale are written straight to their
    // fields.
    SetLocalPosition(p);
}

void Transform::DeserializeRotationAndScale(FieldReader& fields) {
    fields.Read("rotation", localRotation_);
    fields.Read("scale", localScale_);
    MarkDirty();
}

// The local setters end here, so each change costs a walk over the whole subtree.
void Transform::MarkDirty() {
    // Children may be clean even when this one is dirty (they were read since), so always walk them.
    dirty_ = true;
    for (auto& child : GetGameObject()->Children())
        child->GetTransform()->MarkDirty();
}

void Transform::StoreLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    StoreLocalPosition(p);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localRotation_ = q;
    SetLocalPosition(p);
}

void Transform::RecomputeLocalToWorld() const {
    // One counter serves all transforms, so each rebuild gets a number no earlier one had.
    static std::uint64_t lastVersion = 0;  // main thread only, like the hierarchy
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* parent = Parent();
    // The parent's matrix stands on the left: a point goes through the local transform first, then
    // the parent's.
    localToWorld_ = parent ? parent->LocalToWorldMatrix() * local : local;
    worldVersion_ = ++lastVersion;
    dirty_ = false;
}

Vector3 Transform::Position() const {
    const Matrix4x4& m = LocalToWorldMatrix();
    // The fourth column of the matrix holds the translation.
    return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

void Transform::SetPosition(const Vector3& p) {
    Transform* parent = Parent();
    // Under an unturned, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
    // (2, 0, 0).
    SetLocalPosition(parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* parent = Parent();
    // Solves parent * local = q for local, the reverse of Rotation().
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetRotation(q);
    SetPosition(p);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    // Multiplies the scales axis by axis and ignores rotations, so it is not exact when a turned
    // object sits below an unevenly scaled parent.
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(Position() + delta);
    } else {
        SetPosition(Position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        Quaternion world = Rotation();
        SetRotation(q * world);
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // With point (5, 0, 0), position (7, 0, 0) and 180 degrees about y, the offset (2, 0, 0)
    // becomes (-2, 0, 0) and the object lands at (3, 0, 0).
    Vector3 offset = Position() - point;
    SetPosition(point + q * offset);
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (forward.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

// Moves the object below another one, or to the scene's roots when parent is null. With
// worldPositionStays the local values are recalculated to keep the world placement; otherwise they
// are kept and the object may jump.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* self = GetGameObject();
    // An object with neither parent nor scene goes on even for a null parent, so that it becomes a
    // root.
    if (parent == Parent() && (parent || self->GetScene()))
        return;
    // Such a move would close a loop, and walks up the parents would never end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Base::Log::Error("Can't make '" + self->Name() + "' a child of its own descendant");
        return;
    }
    // Read before detaching, because these values depend on the old parent.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = self->ActiveInHierarchy();
    Scene* oldScene = self->GetScene();

    // Takes the owning pointer out of its present list; it must be put into a new one below, or
    // the object is destroyed with it.
    std::unique_ptr<GameObject> owned = World::DetachFromOwner(self);
    if (!owned) {
        Base::Log::Error("'" + self->Name() + "' has no owner to move from");
        return;
    }
    if (parent) {
        self->parent_ = parent->GetGameObject();
        parent->GetGameObject()->children_.push_back(std::move(owned));
    } else {
        World::AddRoot(oldScene ? oldScene : World::EnsureActiveScene(), std::move(owned));
    }
    // Cached matrices in the subtree still include the old parent.
    MarkDirty();
    OnParentChanged();
    if (worldPositionStays) {
        SetRotation(worldRotation);
        SetPosition(worldPosition);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A zero parent scale can't be divided out, so the world value is used instead. Otherwise
        // world scale 6 below parent scale 2 gives 3.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale(Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)));
    }
    // The new ancestors can change whether the object is active, and the subtree is told only when
    // that differs from before.
    bool nowActive = self->ActiveInHierarchy();
    if (nowActive && !wasActive)
        World::ActivateSubtree(self);
    if (!nowActive && wasActive)
        World::DeactivateSubtree(self);
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()->Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return children[static_cast<std::size_t>(index)]->GetTransform();
}

// Follows child names downwards as in "Panel/Icon". An empty path returns this transform, and the
// first child with a matching name is taken at each level.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::string_view name = TakeFirstName(path);
        const Transform* next = nullptr;
        for (auto& child : at->GetGameObject()->Children()) {
            if (child->Name() == name) {
                next = child->GetTransform();
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent())
        t = p;
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    GameObject* self = GetGameObject();
    if (GameObject* p = self->Parent()) {
        const auto& list = p->Children();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == self)
                return static_cast<int>(i);
        }
    } else if (Scene* s = self->GetScene()) {
        auto roots = s->GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == self)
                return static_cast<int>(i);
        }
    }
    // Also the answer for an object with neither parent nor scene.
    return 0;
}

// The index is the place after the move: in A B C D, moving A to 2 first leaves B C D and then
// gives B C A D.
void Transform::SetSiblingIndex(int index) {
    GameObject* self = GetGameObject();
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (GameObject* p = self->Parent()) {
        list = &p->children_;
    } else if (Scene* s = self->GetScene()) {
        list = &s->roots_;
    }
    if (!list)
        return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& e) { return e.get() == self; });
    if (it == list->end())
        return;
    // The pointer is moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    // Clamped against the shortened list, so a negative index means first and a too large one
    // last.
    std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size())));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring this down to the end of the list.
    SetSiblingIndex(1 << 30);
}

// A transform counts as a child of itself, which SetParent's loop check relies on for the new
// parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == ancestor)
            return true;
    }
    return false;
}

}  // namespace Engine
