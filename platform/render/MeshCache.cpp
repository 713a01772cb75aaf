#include "platform/render/MeshCache.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Mesh.h"

namespace Render {
namespace {

enum Slot { Position, Normal, Uv, Colour, Number, Index };

// Normals of meshes that carry none: each vertex takes the face normal of its triangles (clockwise front
// faces, left-handed), so flat voxel faces light correctly.
std::vector<Engine::Vector3> FaceNormals(const Engine::Mesh& mesh) {
    const auto& v = mesh.Vertices();
    std::vector<Engine::Vector3> normals(v.size(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    const auto& t = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Engine::Vector3 &a = v[t[i]], &b = v[t[i + 1]], &c = v[t[i + 2]];
        Engine::Vector3 n = Engine::Vector3::Cross(b - a, c - a);
        normals[t[i]] = normals[t[i]] + n;
        normals[t[i + 1]] = normals[t[i + 1]] + n;
        normals[t[i + 2]] = normals[t[i + 2]] + n;
    }
    for (auto& n : normals)
        n = n.Normalized();
    return normals;
}

}  // namespace

MeshCache::~MeshCache() {
    if (!Gl().DeleteBuffers)
        return;  // the context is gone, and its objects with it
    for (auto& [key, gpu] : meshes_)
        Release(gpu);
}

void MeshCache::Count(std::size_t bytes, bool colors) {
    for (UploadStats* s : {&totals_, &frame_}) {
        s->bytes += bytes;
        if (colors) {
            ++s->colorUploads;
        } else {
            ++s->geometryUploads;
        }
    }
}

const MeshCache::GpuMesh* MeshCache::Prepare(const std::shared_ptr<const Engine::Mesh>& mesh) {
    if (!mesh || mesh->VertexCount() == 0 || mesh->Triangles().empty())
        return nullptr;
    auto [it, inserted] = meshes_.try_emplace(mesh.get());
    GpuMesh& gpu = it->second;
    if (!inserted && gpu.source.lock() != mesh) {
        // A new mesh at the address of a released one.
        Release(gpu);
        gpu = GpuMesh();
        inserted = true;
    }
    if (inserted) {
        gpu.source = mesh;
        auto& gl = Gl();
        gl.GenVertexArrays(1, &gpu.vertexArray);
        gl.GenBuffers(static_cast<GLsizei>(gpu.buffers.size()), gpu.buffers.data());
        ++totals_.meshesCreated;
        ++frame_.meshesCreated;
    }
    if (gpu.geometryVersion != mesh->GeometryVersion())
        UploadGeometry(gpu, *mesh);
    if (gpu.colorsVersion != mesh->ColorsVersion())
        UploadColors(gpu, *mesh);
    return gpu.drawable ? &gpu : nullptr;
}

void MeshCache::UploadGeometry(GpuMesh& gpu, const Engine::Mesh& mesh) {
    auto& gl = Gl();
    const std::size_t n = mesh.VertexCount();
    gpu.geometryVersion = mesh.GeometryVersion();
    gpu.vertexCount = n;
    gpu.drawable = false;
    for (std::uint32_t index : mesh.Triangles()) {
        if (index >= n) {
            Base::Log::Error("Mesh '" + mesh.name + "' has a triangle index outside its vertices; not drawn");
            return;
        }
    }
    gl.BindVertexArray(gpu.vertexArray);
    std::size_t bytes = 0;
    auto upload = [&](Slot slot, const void* data, std::size_t size, GLint components) {
        gl.BindBuffer(GL_ARRAY_BUFFER, gpu.buffers[slot]);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), data, GL_STATIC_DRAW);
        gl.EnableVertexAttribArray(slot);
        gl.VertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
        bytes += size;
    };
    upload(Position, mesh.Vertices().data(), n * sizeof(Engine::Vector3), 3);
    if (mesh.Normals().size() == n) {
        upload(Normal, mesh.Normals().data(), n * sizeof(Engine::Vector3), 3);
    } else {
        auto normals = FaceNormals(mesh);
        upload(Normal, normals.data(), n * sizeof(Engine::Vector3), 3);
    }
    gpu.hasUv = mesh.Uv().size() == n;
    if (gpu.hasUv) {
        upload(Uv, mesh.Uv().data(), n * sizeof(Engine::Vector2), 2);
    } else {
        gl.DisableVertexAttribArray(Uv);
    }
    gpu.hasNumbers = mesh.Numbers().size() == n;
    if (gpu.hasNumbers) {
        upload(Number, mesh.Numbers().data(), n * sizeof(float), 1);
    } else {
        gl.DisableVertexAttribArray(Number);
    }
    const auto& triangles = mesh.Triangles();
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[Index]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                  triangles.data(), GL_STATIC_DRAW);
    bytes += triangles.size() * sizeof(std::uint32_t);
    gpu.indexCount = static_cast<GLsizei>(triangles.size());
    gl.BindVertexArray(0);
    gpu.drawable = true;
    Count(bytes, false);
    // Colours sized for the old vertex count no longer fit.
    if (gpu.colorCount != 0 && gpu.colorCount != n)
        gpu.colorsVersion = 0;
}

void MeshCache::UploadColors(GpuMesh& gpu, const Engine::Mesh& mesh) {
    auto& gl = Gl();
    gpu.colorsVersion = mesh.ColorsVersion();
    const auto& colors = mesh.Colors();
    const bool fits = colors.size() == gpu.vertexCount && gpu.vertexCount > 0;
    gl.BindVertexArray(gpu.vertexArray);
    if (!fits) {
        gl.DisableVertexAttribArray(Colour);
        gpu.hasColors = false;
        gpu.colorCount = 0;
        gl.BindVertexArray(0);
        return;
    }
    const std::size_t size = colors.size() * sizeof(Engine::Color);
    gl.BindBuffer(GL_ARRAY_BUFFER, gpu.buffers[Colour]);
    if (gpu.colorCount == colors.size()) {
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size), colors.data());
    } else {
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), colors.data(), GL_DYNAMIC_DRAW);
        gl.EnableVertexAttribArray(Colour);
        gl.VertexAttribPointer(Colour, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    gl.BindVertexArray(0);
    gpu.hasColors = true;
    gpu.colorCount = colors.size();
    Count(size, true);
}

void MeshCache::Draw(const GpuMesh& gpu) {
    auto& gl = Gl();
    gl.BindVertexArray(gpu.vertexArray);
    // Attributes without an array read the context's current value, which is not part of the vertex array.
    if (!gpu.hasUv)
        gl.VertexAttrib2f(Uv, 0.0f, 0.0f);
    if (!gpu.hasColors)
        gl.VertexAttrib4f(Colour, 1.0f, 1.0f, 1.0f, 1.0f);
    if (!gpu.hasNumbers)
        gl.VertexAttrib1f(Number, -1.0f);
    gl.DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

void MeshCache::ReleaseDead() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Release(GpuMesh& gpu) {
    auto& gl = Gl();
    if (gpu.vertexArray)
        gl.DeleteVertexArrays(1, &gpu.vertexArray);
    gl.DeleteBuffers(static_cast<GLsizei>(gpu.buffers.size()), gpu.buffers.data());
    gpu.vertexArray = 0;
    gpu.buffers.fill(0);
    ++totals_.meshesReleased;
    ++frame_.meshesReleased;
}

}  // namespace Render
