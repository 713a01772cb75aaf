#include "platform/render/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Mesh.h"

namespace Render {
namespace {

// Edge of the grid cells that split each facing group into clusters: coarse enough to keep draw calls few,
// fine enough that a close camera skips most of a chunk.
constexpr float ClusterCell = 24.0f;

// Attribute locations, as the shaders declare them.
enum Attribute { Position = 0, Normal = 1, Uv = 2, Colour = 3, Number = 4 };
// The buffers of a GPU mesh.
enum Buffer { GeometryBuffer = 0, ColourBuffer = 1, IndexBuffer = 2 };

struct GeometryVertex {
    Engine::Vector3 position;
    Engine::Vector3 normal;
    Engine::Vector2 uv;
    float number;
};
static_assert(sizeof(GeometryVertex) == 36);

// The same in 20 bytes, for meshes made of faces as the voxel chunks are: axis normals in signed bytes, the
// face corners' uv (0 or 1) in bytes and whole numbers in a short. The shaders read them as before.
struct PackedVertex {
    Engine::Vector3 position;
    std::int8_t normal[4];
    std::uint8_t uv[2];
    std::int16_t number;
};
static_assert(sizeof(PackedVertex) == 20);

// Colours go as bytes: four per vertex instead of sixteen, and a paint sends only those.
using PackedColor = std::array<std::uint8_t, 4>;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Whether every vertex keeps its values exactly in the packed form: uv of 0 or 1, whole numbers a short
// holds, and normals along an axis (or none given, so computed from flat faces).
bool FitsPacked(const Engine::Mesh& mesh, const std::vector<Engine::Vector3>& normals) {
    for (const Engine::Vector2& uv : mesh.Uv()) {
        if ((uv.x != 0.0f && uv.x != 1.0f) || (uv.y != 0.0f && uv.y != 1.0f))
            return false;
    }
    for (float number : mesh.Numbers()) {
        if (number != std::floor(number) || number < -32768.0f || number > 32767.0f)
            return false;
    }
    for (const Engine::Vector3& n : normals) {
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        const bool axis = (ax == 1.0f && ay == 0.0f && az == 0.0f) ||
                          (ax == 0.0f && ay == 1.0f && az == 0.0f) ||
                          (ax == 0.0f && ay == 0.0f && az == 1.0f);
        if (!axis)
            return false;
    }
    return true;
}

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

// The sign of each axis of a viewing direction's octant: x, y, z negative for the bits 1, 2, 4.
Engine::Vector3 OctantSigns(int order) {
    return Engine::Vector3(order & 1 ? -1.0f : 1.0f, order & 2 ? -1.0f : 1.0f, order & 4 ? -1.0f : 1.0f);
}

// The triangles by facing group and then by cell of a coarse grid over the mesh: the clusters (see
// GpuMesh::Cluster) in that order, and what the view orders are made from.
std::vector<MeshCache::GpuMesh::Cluster> Cluster(const Engine::Mesh& mesh, MeshCache::OrderSource& source) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    const std::size_t triangleCount = t.size() / 3;
    const Engine::Vector3 lo = mesh.GetBounds().Min();
    const Engine::Vector3 size = mesh.GetBounds().Size();
    const int cellsX = std::max(1, static_cast<int>(std::ceil(size.x / ClusterCell)));
    const int cellsY = std::max(1, static_cast<int>(std::ceil(size.y / ClusterCell)));
    const int cellsZ = std::max(1, static_cast<int>(std::ceil(size.z / ClusterCell)));
    auto cellOf = [&](float value, float origin, int cells) {
        return std::clamp(static_cast<int>((value - origin) / ClusterCell), 0, cells - 1);
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keyed(triangleCount);  // key, triangle
    std::vector<Engine::Vector3> centres(triangleCount);
    for (std::size_t i = 0; i < triangleCount; ++i) {
        const Engine::Vector3 &a = v[t[3 * i]], &b = v[t[3 * i + 1]], &c = v[t[3 * i + 2]];
        Engine::Vector3 n = Engine::Vector3::Cross(b - a, c - a);
        float length = n.Magnitude();
        int group = MeshCache::OtherGroup;
        if (length > 0.0f) {
            for (int axis = 0; axis < 3; ++axis) {
                const float along = n[axis] / length;
                if (std::fabs(along) > 0.9999f)
                    group = axis * 2 + (along > 0.0f ? 0 : 1);
            }
        }
        centres[i] = (a + b + c) * (1.0f / 3.0f);
        const int cell =
            (cellOf(centres[i].z, lo.z, cellsZ) * cellsY + cellOf(centres[i].y, lo.y, cellsY)) * cellsX +
            cellOf(centres[i].x, lo.x, cellsX);
        keyed[i] = {static_cast<std::uint32_t>(group * cellsX * cellsY * cellsZ + cell),
                    static_cast<std::uint32_t>(i)};
    }
    std::sort(keyed.begin(), keyed.end());
    const std::uint32_t cellCount = static_cast<std::uint32_t>(cellsX * cellsY * cellsZ);
    std::vector<MeshCache::GpuMesh::Cluster> clusters;
    source.indices.resize(triangleCount * 3);
    source.centres.resize(triangleCount);
    source.cellCentres.clear();
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        const auto [key, triangle] = keyed[k];
        if (k == 0 || key != keyed[k - 1].first) {
            MeshCache::GpuMesh::Cluster cluster;
            cluster.first = static_cast<GLsizei>(k * 3);
            cluster.group = static_cast<int>(key / cellCount);
            cluster.lo = Engine::Vector3(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::max());
            cluster.hi = cluster.lo * -1.0f;
            clusters.push_back(cluster);
            const std::uint32_t cell = key % cellCount;
            const int x = static_cast<int>(cell % cellsX), y = static_cast<int>((cell / cellsX) % cellsY),
                      z = static_cast<int>(cell / (cellsX * cellsY));
            source.cellCentres.push_back(lo + Engine::Vector3(x + 0.5f, y + 0.5f, z + 0.5f) * ClusterCell);
        }
        MeshCache::GpuMesh::Cluster& cluster = clusters.back();
        cluster.count += 3;
        source.centres[k] = centres[triangle];
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t index = t[3 * triangle + corner];
            source.indices[k * 3 + corner] = index;
            cluster.lo = Engine::Vector3::Min(cluster.lo, v[index]);
            cluster.hi = Engine::Vector3::Max(cluster.hi, v[index]);
        }
    }
    return clusters;
}

// True when every face of an axis cluster turns its back to the camera (then none can show, as back faces
// are culled anyway).
bool FacesAway(const MeshCache::GpuMesh::Cluster& cluster, const MeshCache::View& view) {
    const int axis = cluster.group / 2;
    const bool positive = cluster.group % 2 == 0;
    if (view.orthographic) {
        const float d = view.direction[axis];
        return positive ? d >= 0.0f : d <= 0.0f;
    }
    const float c = view.position[axis];
    return positive ? c <= cluster.lo[axis] : c >= cluster.hi[axis];
}

// True when the cluster's box lies wholly outside one of the view's planes.
bool OutsideView(const MeshCache::GpuMesh::Cluster& cluster, const MeshCache::View& view) {
    for (const Engine::Vector4& plane : view.planes) {
        const float x = plane.x >= 0.0f ? cluster.hi.x : cluster.lo.x;
        const float y = plane.y >= 0.0f ? cluster.hi.y : cluster.lo.y;
        const float z = plane.z >= 0.0f ? cluster.hi.z : cluster.lo.z;
        if (plane.x * x + plane.y * y + plane.z * z + plane.w < 0.0f)
            return true;
    }
    return false;
}

bool MayShow(const MeshCache::GpuMesh::Cluster& cluster, const MeshCache::View& view) {
    if (!view.cull)
        return true;
    if (cluster.group < MeshCache::OtherGroup && FacesAway(cluster, view))
        return false;
    return !OutsideView(cluster, view);
}

}  // namespace

Engine::Vector3 MeshCache::GroupNormal(int group) {
    Engine::Vector3 n(0.0f, 0.0f, 0.0f);
    n[group / 2] = group % 2 == 0 ? 1.0f : -1.0f;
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
    const bool hasUv = mesh.Uv().size() == n;
    const bool hasNumbers = mesh.Numbers().size() == n;
    gpu.packed = FitsPacked(mesh, normals);
    gl.BindBuffer(GL_ARRAY_BUFFER, gpu.buffers[GeometryBuffer]);
    if (gpu.packed) {
        std::vector<PackedVertex> packed(n);
        for (std::size_t i = 0; i < n; ++i) {
            PackedVertex& p = packed[i];
            p.position = mesh.Vertices()[i];
            for (int c = 0; c < 3; ++c)
                p.normal[c] = static_cast<std::int8_t>(std::lround(normals[i][c] * 127.0f));
            p.normal[3] = 0;
            const Engine::Vector2 uv = hasUv ? mesh.Uv()[i] : Engine::Vector2(0.0f, 0.0f);
            p.uv[0] = uv.x != 0.0f ? 255 : 0;
            p.uv[1] = uv.y != 0.0f ? 255 : 0;
            p.number = static_cast<std::int16_t>(hasNumbers ? mesh.Numbers()[i] : -1.0f);
        }
        const std::size_t size = packed.size() * sizeof(PackedVertex);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), packed.data(), GL_STATIC_DRAW);
        bytes += size;
        auto attribute = [&](Attribute slot, GLint components, GLenum type, GLboolean normalized,
                             std::size_t offset) {
            gl.EnableVertexAttribArray(slot);
            gl.VertexAttribPointer(slot, components, type, normalized, sizeof(PackedVertex),
                                   reinterpret_cast<const void*>(offset));
        };
        attribute(Position, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position));
        attribute(Normal, 3, GL_BYTE, GL_TRUE, offsetof(PackedVertex, normal));
        attribute(Uv, 2, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, uv));
        attribute(Number, 1, GL_SHORT, GL_FALSE, offsetof(PackedVertex, number));
    } else {
        std::vector<GeometryVertex> interleaved(n);
        for (std::size_t i = 0; i < n; ++i) {
            GeometryVertex& g = interleaved[i];
            g.position = mesh.Vertices()[i];
            g.normal = normals[i];
            g.uv = hasUv ? mesh.Uv()[i] : Engine::Vector2(0.0f, 0.0f);
            g.number = hasNumbers ? mesh.Numbers()[i] : -1.0f;
        }
        const std::size_t size = interleaved.size() * sizeof(GeometryVertex);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), interleaved.data(), GL_STATIC_DRAW);
        bytes += size;
        auto attribute = [&](Attribute slot, GLint components, std::size_t offset) {
            gl.EnableVertexAttribArray(slot);
            gl.VertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                                   reinterpret_cast<const void*>(offset));
        };
        attribute(Position, 3, offsetof(GeometryVertex, position));
        attribute(Normal, 3, offsetof(GeometryVertex, normal));
        attribute(Uv, 2, offsetof(GeometryVertex, uv));
        attribute(Number, 1, offsetof(GeometryVertex, number));
    }
    auto source = std::make_shared<OrderSource>();
    gpu.clusters = Cluster(mesh, *source);
    gpu.indexCount = static_cast<GLsizei>(source->indices.size());
    gpu.shortIndices = n <= 65536;
    // Room for every view order; each is written when a view first needs it.
    const std::size_t indexSize = gpu.shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[IndexBuffer]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(source->indices.size() * indexSize * OrderCount), nullptr,
                  GL_STATIC_DRAW);
    bytes += source->indices.size() * indexSize;
    gpu.orderSource = std::move(source);
    for (auto& order : gpu.orders)
        order.clear();
    gl.BindVertexArray(0);
    gpu.drawable = true;
    Count(bytes, false);
    // Colours on the GPU for another vertex count no longer fit, and colours that did not fit the old
    // vertices may fit the new ones: either way they are looked at again.
    if (gpu.colorCount != n)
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
    std::vector<PackedColor> packed(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        packed[i] = {ToByte(colors[i].r), ToByte(colors[i].g), ToByte(colors[i].b), ToByte(colors[i].a)};
    const std::size_t size = packed.size() * sizeof(PackedColor);
    gl.BindBuffer(GL_ARRAY_BUFFER, gpu.buffers[ColourBuffer]);
    if (gpu.colorCount == colors.size()) {
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size), packed.data());
    } else {
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), packed.data(), GL_DYNAMIC_DRAW);
        gl.EnableVertexAttribArray(Colour);
        gl.VertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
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

const std::vector<MeshCache::GpuMesh::Cluster>& MeshCache::ViewOrder(const GpuMesh& gpu, const View& view) {
    const int order = OrderFor(view);
    std::vector<GpuMesh::Cluster>& clusters = gpu.orders[static_cast<std::size_t>(order)];
    if (!clusters.empty() || gpu.clusters.empty() || !gpu.orderSource)
        return clusters.empty() ? gpu.clusters : clusters;
    // The clusters of each group and the triangles of each cluster from near to far for a view into the
    // octant, so the depth test turns away most of what lies behind before it is shaded; groups stay apart,
    // as a group that faces away is skipped whole.
    const OrderSource& source = *gpu.orderSource;
    const Engine::Vector3 signs = OctantSigns(order);
    std::vector<std::pair<std::pair<int, float>, std::size_t>> places(gpu.clusters.size());
    for (std::size_t c = 0; c < gpu.clusters.size(); ++c)
        places[c] = {{gpu.clusters[c].group, Engine::Vector3::Dot(source.cellCentres[c], signs)}, c};
    std::sort(places.begin(), places.end());
    std::vector<std::uint32_t> indices;
    indices.reserve(source.indices.size());
    std::vector<std::pair<float, std::size_t>> triangles;
    const std::size_t base = source.indices.size() * static_cast<std::size_t>(order);
    clusters.reserve(gpu.clusters.size());
    for (const auto& [place, c] : places) {
        const GpuMesh::Cluster& from = gpu.clusters[c];
        GpuMesh::Cluster cluster = from;
        cluster.first = static_cast<GLsizei>(base + indices.size());
        triangles.clear();
        for (GLsizei i = from.first; i < from.first + from.count; i += 3)
            triangles.push_back({Engine::Vector3::Dot(source.centres[static_cast<std::size_t>(i / 3)], signs),
                                 static_cast<std::size_t>(i)});
        std::sort(triangles.begin(), triangles.end());
        for (const auto& [depth, first] : triangles)
            indices.insert(indices.end(), source.indices.begin() + static_cast<std::ptrdiff_t>(first),
                           source.indices.begin() + static_cast<std::ptrdiff_t>(first) + 3);
        clusters.push_back(cluster);
    }
    auto& gl = Gl();
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[IndexBuffer]);
    if (gpu.shortIndices) {
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(base * sizeof(std::uint16_t)),
                         static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)), narrow.data());
    } else {
        gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(base * sizeof(std::uint32_t)),
                         static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data());
    }
    return clusters;
}

int MeshCache::OrderFor(const View& view) {
    return (view.direction.x < 0.0f ? 1 : 0) | (view.direction.y < 0.0f ? 2 : 0) |
           (view.direction.z < 0.0f ? 4 : 0);
}

unsigned MeshCache::VisibleGroups(const GpuMesh& gpu, const View& view) {
    unsigned mask = 0;
    for (const GpuMesh::Cluster& cluster : gpu.clusters) {
        if (!(mask & (1u << cluster.group)) && MayShow(cluster, view))
            mask |= 1u << cluster.group;
    }
    return mask;
}

int MeshCache::DrawVisible(const GpuMesh& gpu, const View& view, unsigned groups) {
    auto& gl = Gl();
    const GLenum type = gpu.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const std::size_t indexSize = gpu.shortIndices ? 2 : 4;
    // Neighbouring clusters that show go in one call.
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
    for (const GpuMesh::Cluster& cluster : ViewOrder(gpu, view)) {
        if (!(groups & (1u << cluster.group)) || !MayShow(cluster, view)) {
            flush();
            continue;
        }
        if (runCount == 0)
            runFirst = cluster.first;
        runCount += cluster.count;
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
