/*
 * Loads meshes and materials from template fields and keeps the list of enabled mesh renderers.
 * OnEnable and OnDisable enter and remove a renderer, with its registered_ flag passed along each
 * time. World bounds are computed on demand from the sibling mesh filter and the transform.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/ActiveRegistry.h"

namespace Engine {

REGISTER_COMPONENT(MeshFilter)
REGISTER_COMPONENT(MeshRenderer)

using MeshRenderers = ActiveRegistry<MeshRenderer>;

void MeshFilter::Deserialize(FieldReader& fields) {
    const nlohmann::json* field = fields.Raw("mesh");
    if (field && field->is_object() && field->contains("primitive")) {
        if ((*field)["primitive"] == "Cube") {
            mesh_ = Mesh::Cube();
        } else {
            fields.Error("mesh", "unknown primitive; the built-in shape is \"Cube\"");
        }
        // A primitive field ends here even when its name is unknown, so the mesh stays as it was
        // and the object is not also read as an asset.
        return;
    }
    fields.ReadAsset("mesh", mesh_);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
    // The new material is shared again, so the next GetMaterial copies it before handing it out.
    ownsFirstMaterial_ = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty())
        return nullptr;
    if (!ownsFirstMaterial_) {
        // The copy replaces the shared pointer in the list, so SharedMaterial returns it too from
        // now on.
        materials_.front() = std::make_shared<Material>(*materials_.front());
        ownsFirstMaterial_ = true;
    }
    return materials_.front();
}

void Renderer::Deserialize(FieldReader& fields) {
    const nlohmann::json* list = fields.Raw("materials");
    if (!list)
        return;
    if (!list->is_array()) {
        fields.Error("materials", "expected an array of {\"asset\": path}");
        return;
    }
    materials_.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        // ReadAsset looks a value up by key, so each array element is wrapped in an object with
        // one key. The place passed along makes errors name the element, such as ".materials[2]".
        nlohmann::json one = nlohmann::json::object({{"m", (*list)[i]}});
        FieldReader element(one, fields.Context(), fields.Place() + ".materials[" + std::to_string(i) + "]");
        std::shared_ptr<Material> material;
        element.ReadAsset("m", material);
        materials_.push_back(std::move(material));
    }
}

MeshRenderer::~MeshRenderer() {
    // Covers a renderer destroyed while still listed, which would leave a dangling pointer in the
    // list.
    MeshRenderers::Remove(this, registered_);
}

const std::vector<MeshRenderer*>& MeshRenderer::ActiveRenderers() {
    return MeshRenderers::Items();
}

void MeshRenderer::OnEnable() {
    MeshRenderers::Add(this, registered_);
}

void MeshRenderer::OnDisable() {
    MeshRenderers::Remove(this, registered_);
}

Bounds MeshRenderer::GetBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh())
        return Bounds(GetTransform()->Position(), Vector3::Zero());
    const Bounds& local = filter->SharedMesh()->GetBounds();
    const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
    Vector3 lo = local.Min(), hi = local.Max();
    // Starting from a real corner, not an empty box at the origin, keeps the origin out of the
    // result.
    Bounds world(m.MultiplyPoint3x4(lo), Vector3::Zero());
    for (int i = 1; i < 8; ++i) {
        // The bits of i choose the corner: 5 takes high x, low y and high z. All eight are needed
        // because a rotation can make any of them the extreme one.
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

}  // namespace Engine
