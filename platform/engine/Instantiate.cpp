/*
 * Turns template nodes into live objects in separate passes: build the whole tree, read its
 * fields, resolve references, place it, then activate it. TemplateInstantiator carries one context
 * through these passes, recording which object came from which node so that references can be
 * resolved at the end. The tree stays detached until Place or InstantiateScene hands it to a
 * parent or a scene. Activation comes last, so hooks meet objects that are already filled and
 * placed.
 */
#include "platform/engine/Instantiate.h"

#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace Engine {

/// Builds detached object trees from template nodes; friends with GameObject to set them up before they
/// join a scene.
class TemplateInstantiator {
public:
    explicit TemplateInstantiator(std::shared_ptr<const Template> source)
        : context_(source), source_(source) {}

    // Recurses through the node's children and returns a detached tree. Each object keeps the
    // address of its node together with a shared pointer to the template, so `node` must belong to
    // `source_`; that pointer keeps the node alive for later copies.
    std::unique_ptr<GameObject> Build(const TemplateNode& node) {
        auto kind = node.rect ? GameObject::TransformKind::Rect : GameObject::TransformKind::Plain;
        std::unique_ptr<GameObject> object(new GameObject(node.name, kind));
        object->activeSelf_ = node.active;
        object->tag_ = node.tag;
        object->layer_ = node.layer;
        object->sourceTemplate_ = source_;
        object->sourceNode_ = &node;
        context_.MapNode(&node, object.get());
        for (const auto& c : node.components) {
            // A type that yields no component is skipped, so the object may hold fewer components
            // than the node lists. FillFields allows for that gap.
            auto component = ComponentRegistry::Create(c.type);
            if (component)
                object->Attach(std::move(component));  // detached: no hooks yet
        }
        for (const auto& childNode : node.children) {
            auto child = Build(childNode);
            child->parent_ = object.get();
            object->children_.push_back(std::move(child));
        }
        return object;
    }

    /// Reads every field, parents before children, then resolves the references.
    void Fill(GameObject* object) {
        // References wait until the fields of the whole tree are read, since a field may point at
        // an object or component that comes later in it.
        FillFields(object);
        context_.ResolveReferences();
    }
    /// The same for several roots that refer to one another (a scene).
    void Fill(const std::vector<GameObject*>& roots) {
        for (GameObject* root : roots)
            FillFields(root);
        context_.ResolveReferences();
    }

private:
    void FillFields(GameObject* object) {
        const TemplateNode& node = *object->sourceNode_;
        // The transform's fields are stored apart from the component list, and the place string
        // tells the reader where in the template they come from.
        FieldReader transformFields(node.transform, context_, node.place + ": transform");
        object->GetTransform()->Deserialize(transformFields);
        // Components made from the node follow the transform in the same order.
        std::size_t next = 1;
        for (const auto& c : node.components) {
            if (next >= object->components_.size())
                break;
            Component* component = object->components_[next].get();
            // A mismatch means this entry made no component, so `next` stays put for the following
            // entry. With entries A, X, B and X unknown, the object holds transform, A, B: A fills
            // index 1, X is compared with B and skipped, then B fills index 2.
            if (component->TypeName() != c.type)
                continue;
            FieldReader fields(c.fields, context_, node.place + ": " + c.type);
            component->Deserialize(fields);
            ++next;
        }
        for (auto& child : object->children_)
            FillFields(child.get());
    }

    InstantiateContext context_;
    std::shared_ptr<const Template> source_;

public:
    /// World placement given by the caller, applied before the copy's first hook.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    static GameObject* Place(std::unique_ptr<GameObject> object, Transform* parent, bool worldPositionStays,
                             const Placement* placement = nullptr);
};

// Hands ownership to the parent or the active scene, settles the placement and only then
// activates. The raw pointer is taken first because `object` is empty after the move.
GameObject* TemplateInstantiator::Place(std::unique_ptr<GameObject> object, Transform* parent,
                                        bool worldPositionStays, const Placement* placement) {
    GameObject* raw = object.get();
    Transform* t = raw->GetTransform();
    // Read before parenting, while the object has no parent. With `worldPositionStays` these
    // numbers are set again as world values: a position of (2, 0, 0) under an unrotated, unscaled
    // parent at (10, 0, 0) stays at world x = 2, and without the flag it ends at x = 12.
    Vector3 position = t->LocalPosition();
    Quaternion rotation = t->LocalRotation();
    if (parent) {
        raw->parent_ = parent->GetGameObject();
        parent->GetGameObject()->children_.push_back(std::move(object));
        t->MarkDirty();
        t->OnParentChanged();
        if (worldPositionStays) {
            t->SetRotation(rotation);
            t->SetPosition(position);
        }
    } else {
        World::AddRoot(World::EnsureActiveScene(), std::move(object));
    }
    // Applied after parenting, so it overrides whatever the branch above left, for children and
    // roots alike.
    if (placement)
        t->SetPositionAndRotation(placement->position, placement->rotation);
    World::ActivateSubtree(raw);
    return raw;
}

namespace {

// Copies the first root only; further roots in the template are ignored. A null or empty template
// logs an error and gives null.
GameObject* CopyTemplate(const std::shared_ptr<const Template>& source, Transform* parent,
                         bool worldPositionStays, const TemplateInstantiator::Placement* placement) {
    if (!source || source->Roots().empty()) {
        Base::Log::Error("Instantiate: no template to copy");
        return nullptr;
    }
    TemplateInstantiator builder(source);
    auto object = builder.Build(source->Roots().front());
    object->SetName(object->Name() + "(Clone)");
    builder.Fill(object.get());
    return TemplateInstantiator::Place(std::move(object), parent, worldPositionStays, placement);
}

}  // namespace

GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent,
                        bool worldPositionStays) {
    return CopyTemplate(source, parent, worldPositionStays, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    // The explicit placement has the last word in Place, so the `true` passed below does not
    // affect the final position or rotation.
    TemplateInstantiator::Placement placement{position, rotation};
    return CopyTemplate(source, parent, true, &placement);
}

// Rebuilds from the node the original came from, which may lie deep inside its template, so
// copying a child copies just that subtree. Tag, layer, component fields and children come from
// the template: a component value changed at run time is not carried over, and a child added in
// code is missing from the copy.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->SourceNode() || !original->SourceTemplate()) {
        Base::Log::Error("Instantiate: '" + (original ? original->Name() : std::string("null")) +
                         "' was not made from a template and cannot be copied");
        return nullptr;
    }
    TemplateInstantiator builder(original->SourceTemplate());
    auto object = builder.Build(*original->SourceNode());
    object->SetName(original->Name() + "(Clone)");
    object->SetActiveFlag(original->ActiveSelf());
    builder.Fill(object.get());
    const Transform* from = original->GetTransform();
    Transform* to = object->GetTransform();
    // Must follow Fill, which writes the template's own transform values, and precede Place, which
    // reads the local position and rotation as its starting point.
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    to->SetLocalPosition(from->LocalPosition());
    return TemplateInstantiator::Place(std::move(object), parent, worldPositionStays);
}

// One builder serves all roots, so they share a node map and can refer to one another. Unlike
// CopyTemplate, this needs a non-null `source`; a template without roots adds nothing.
void InstantiateScene(const std::shared_ptr<const Template>& source, Scene* scene) {
    TemplateInstantiator builder(source);
    std::vector<std::unique_ptr<GameObject>> built;
    std::vector<GameObject*> roots;
    for (const auto& node : source->Roots()) {
        built.push_back(builder.Build(node));
        roots.push_back(built.back().get());
    }
    builder.Fill(roots);
    // Every root joins the scene before any is activated, so a hook on the first root can already
    // find the last. The pointers in `roots` stay valid because only ownership moves, not the
    // objects.
    for (auto& object : built)
        World::AddRoot(scene, std::move(object));
    for (GameObject* root : roots)
        World::ActivateSubtree(root);
}

}  // namespace Engine
