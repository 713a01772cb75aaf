#include "platform/render/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Mesh.h"

namespace Render {
namespace {

enum Slot { Position, Normal, Uv, Colour, Number, Index };

struct GeometryVertex {
    Engine::Vector3 position;
    Engine::Vector3 normal;
    Engine::Vector2 uv;
    float number;
};
static_assert(sizeof(GeometryVertex) == 36);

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

// The triangle indices reordered by facing group (see GpuMesh::Group); fills the groups' ranges.
std::vector<std::uint32_t> GroupByFacing(const Engine::Mesh& mesh,
                                         std::array<MeshCache::GpuMesh::Group, 7>& groups) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    const std::size_t triangleCount = t.size() / 3;
    std::vector<std::uint8_t> groupOf(triangleCount);
    std::array<std::size_t, 7> counts{};
    std::array<float, 6> lo, hi;
    lo.fill(std::numeric_limits<float>::max());
    hi.fill(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < triangleCount; ++i) {
        const Engine::Vector3 &a = v[t[3 * i]], &b = v[t[3 * i + 1]], &c = v[t[3 * i + 2]];
        Engine::Vector3 n = Engine::Vector3::Cross(b - a, c - a);
        float length = n.Magnitude();
        int group = 6;
        if (length > 0.0f) {
            const float axes[3] = {n.x / length, n.y / length, n.z / length};
            for (int axis = 0; axis < 3; ++axis) {
                if (std::fabs(axes[axis]) > 0.9999f)
                    group = axis * 2 + (axes[axis] > 0.0f ? 0 : 1);
            }
        }
        if (group < 6) {
            const int axis = group / 2;
            for (const Engine::Vector3* p : {&a, &b, &c}) {
                const float coordinate = axis == 0 ? p->x : axis == 1 ? p->y : p->z;
                lo[group] = std::min(lo[group], coordinate);
                hi[group] = std::max(hi[group], coordinate);
            }
        }
        groupOf[i] = static_cast<std::uint8_t>(group);
        ++counts[group];
    }
    std::array<std::size_t, 7> next{};
    std::size_t first = 0;
    for (int g = 0; g < 7; ++g) {
        groups[g].first = static_cast<GLsizei>(first * 3);
        groups[g].count = static_cast<GLsizei>(counts[g] * 3);
        groups[g].minPlane = g < 6 ? lo[g] : 0.0f;
        groups[g].maxPlane = g < 6 ? hi[g] : 0.0f;
        next[g] = first;
        first += counts[g];
    }
    std::vector<std::uint32_t> out(triangleCount * 3);
    for (std::size_t i = 0; i < triangleCount; ++i) {
        std::size_t at = next[groupOf[i]]++ * 3;
        out[at] = t[3 * i];
        out[at + 1] = t[3 * i + 1];
        out[at + 2] = t[3 * i + 2];
    }
    return out;
}

// True when every face of an axis group turns its back to the camera (then none can show, as back faces are
// culled anyway).
bool FacesAway(int group, const MeshCache::GpuMesh::Group& range, const MeshCache::View& view) {
    const int axis = group / 2;
    const bool positive = group % 2 == 0;
    if (view.orthographic) {
        const float d = axis == 0 ? view.direction.x : axis == 1 ? view.direction.y : view.direction.z;
        return positive ? d >= 0.0f : d <= 0.0f;
    }
    const float c = axis == 0 ? view.position.x : axis == 1 ? view.position.y : view.position.z;
    return positive ? c <= range.minPlane : c >= range.maxPlane;
}

}  // namespace

Engine::Vector3 MeshCache::GroupNormal(int group) {
    Engine::Vector3 n(0.0f, 0.0f, 0.0f);
    const float sign = group % 2 == 0 ? 1.0f : -1.0f;
    if (group / 2 == 0)
        n.x = sign;
    if (group / 2 == 1)
        n.y = sign;
    if (group / 2 == 2)
        n.z = sign;
    return n;
}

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
    // The attributes that do not change while the game runs go interleaved in one buffer: a software
    // rasteriser fetches them much faster so. Missing ones get their neutral values.
    std::vector<Engine::Vector3> computedNormals;
    const bool hasNormals = mesh.Normals().size() == n;
    if (!hasNormals)
        computedNormals = FaceNormals(mesh);
    const auto& normals = hasNormals ? mesh.Normals() : computedNormals;
    gpu.hasUv = mesh.Uv().size() == n;
    gpu.hasNumbers = mesh.Numbers().size() == n;
    std::vector<GeometryVertex> interleaved(n);
    for (std::size_t i = 0; i < n; ++i) {
        GeometryVertex& g = interleaved[i];
        g.position = mesh.Vertices()[i];
        g.normal = normals[i];
        g.uv = gpu.hasUv ? mesh.Uv()[i] : Engine::Vector2(0.0f, 0.0f);
        g.number = gpu.hasNumbers ? mesh.Numbers()[i] : -1.0f;
    }
    const std::size_t size = interleaved.size() * sizeof(GeometryVertex);
    gl.BindBuffer(GL_ARRAY_BUFFER, gpu.buffers[Position]);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), interleaved.data(), GL_STATIC_DRAW);
    bytes += size;
    auto attribute = [&](Slot slot, GLint components, std::size_t offset) {
        gl.EnableVertexAttribArray(slot);
        gl.VertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                               reinterpret_cast<const void*>(offset));
    };
    attribute(Position, 3, offsetof(GeometryVertex, position));
    attribute(Normal, 3, offsetof(GeometryVertex, normal));
    attribute(Uv, 2, offsetof(GeometryVertex, uv));
    attribute(Number, 1, offsetof(GeometryVertex, number));
    const auto grouped = GroupByFacing(mesh, gpu.groups);
    gpu.shortIndices = n <= 65536;
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[Index]);
    if (gpu.shortIndices) {
        std::vector<std::uint16_t> narrow(grouped.begin(), grouped.end());
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)),
                      narrow.data(), GL_STATIC_DRAW);
        bytes += narrow.size() * sizeof(std::uint16_t);
    } else {
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(grouped.size() * sizeof(std::uint32_t)), grouped.data(),
                      GL_STATIC_DRAW);
        bytes += grouped.size() * sizeof(std::uint32_t);
    }
    gpu.indexCount = static_cast<GLsizei>(grouped.size());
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

void MeshCache::Bind(const GpuMesh& gpu) {
    auto& gl = Gl();
    gl.BindVertexArray(gpu.vertexArray);
    // Attributes without an array read the context's current value, which is not part of the vertex array.
    if (!gpu.hasColors)
        gl.VertexAttrib4f(Colour, 1.0f, 1.0f, 1.0f, 1.0f);
}

unsigned MeshCache::VisibleGroups(const GpuMesh& gpu, const View& view) {
    unsigned mask = 0;
    for (int g = 0; g < GroupCount; ++g) {
        const GpuMesh::Group& range = gpu.groups[g];
        if (range.count == 0)
            continue;
        if (g < OtherGroup && view.cullGroups && FacesAway(g, range, view))
            continue;
        mask |= 1u << g;
    }
    return mask;
}

int MeshCache::DrawGroups(const GpuMesh& gpu, unsigned mask) {
    auto& gl = Gl();
    const GLenum type = gpu.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const std::size_t indexSize = gpu.shortIndices ? 2 : 4;
    // Neighbouring groups go in one call.
    GLsizei runFirst = 0, runCount = 0;
    int triangles = 0;
    auto flush = [&] {
        if (runCount == 0)
            return;
        gl.DrawElements(GL_TRIANGLES, runCount, type,
                        reinterpret_cast<const void*>(std::size_t(runFirst) * indexSize));
        triangles += runCount / 3;
        runCount = 0;
    };
    for (int g = 0; g < GroupCount; ++g) {
        const GpuMesh::Group& range = gpu.groups[g];
        if (!(mask & (1u << g)) || range.count == 0) {
            flush();
            continue;
        }
        if (runCount == 0)
            runFirst = range.first;
        runCount += range.count;
    }
    flush();
    return triangles;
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
