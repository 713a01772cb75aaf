#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"

namespace Engine {

/// Holds the mesh a renderer draws and colliders test against. Its template field "mesh" is an asset,
/// {"asset": path}, or a built-in shape, {"primitive": "Cube"}.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    void Deserialize(FieldReader& fields) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

/// Base of everything drawn in the world: its shared materials and its world bounds.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }
    /// The first shared material, or null.
    std::shared_ptr<Material> SharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The renderer's own copy of its first material, made on first use so changes stay on this renderer.
    std::shared_ptr<Material> GetMaterial();

    /// World-space bounds.
    virtual Bounds GetBounds() const = 0;

    void Deserialize(FieldReader& fields) override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirstMaterial_ = false;
};

/// Draws the mesh of the mesh filter on the same object.
class MeshRenderer : public Renderer {
public:
    ~MeshRenderer() override;

    Bounds GetBounds() const override;

    /// The enabled mesh renderers on active objects, in the order they became so: what the renderer draws
    /// (kept by OnEnable and OnDisable, which a derived type's own hooks call).
    static const std::vector<MeshRenderer*>& ActiveRenderers();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered_ = false;
};

}  // namespace Engine
