/*
 * Holds mesh geometry, builds a unit cube, and converts meshes to and from a binary format. The
 * setters raise one of two version counters, so a user of the mesh can notice changed geometry or
 * colours without comparing arrays. Encode and Parse must agree on section order, since optional
 * arrays are marked only by flag bits. Parse checks counts and indices before accepting a file.
 */
#include "platform/engine/Mesh.h"

#include <algorithm>
#include <cstring>

#include "platform/base/ByteReader.h"

namespace Engine {
namespace {

constexpr std::uint32_t MeshFileVersion = 1;
// Single bits combined in one header byte: a value of 5 means the file carries normals and colours
// but no uv or numbers.
enum MeshFlags : std::uint8_t { HasNormals = 1, HasUv = 2, HasColors = 4, HasNumbers = 8 };

void WriteFloats(Base::ByteWriter& w, const float* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        w.WriteFloat(data[i]);
}

bool ReadFloats(Base::ByteReader& r, float* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!r.ReadFloat(out[i]))
            return false;
    }
    return true;
}

// Compares `count` with the bytes left before resizing, so a false count in a short file cannot
// cause a huge allocation. Dividing avoids the overflow that multiplying could bring: with 24
// bytes left and 3 floats per element, 24 / 12 allows 2 elements and a count of 3 fails. The cast
// needs T to be exactly `floatsPer` packed floats, which Parse asserts by size.
template <class T>
bool ReadArray(Base::ByteReader& r, std::size_t count, std::size_t floatsPer, std::vector<T>& out) {
    if (count > r.Remaining() / (floatsPer * 4))
        return false;
    out.resize(count);
    return ReadFloats(r, reinterpret_cast<float*>(out.data()), count * floatsPer);
}

}  // namespace

// Refreshes the bounds along with the vertices; the other setters leave them alone because they do
// not move any vertex.
void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    ++geometryVersion_;
}

void Mesh::SetNormals(std::vector<Vector3> v) {
    normals_ = std::move(v);
    ++geometryVersion_;
}

void Mesh::SetUv(std::vector<Vector2> v) {
    uv_ = std::move(v);
    ++geometryVersion_;
}

// Colours have a counter of their own, so a colour change does not look like a change of geometry.
void Mesh::SetColors(std::vector<Color> v) {
    colors_ = std::move(v);
    ++colorsVersion_;
}

// Copies into the existing vector, which can reuse its storage when colours are set again and
// again.
void Mesh::SetColors(std::span<const Color> v) {
    colors_.assign(v.begin(), v.end());
    ++colorsVersion_;
}

// Numbers count as geometry here, so changing them raises the same counter as changing vertices.
void Mesh::SetNumbers(std::vector<float> v) {
    numbers_ = std::move(v);
    ++geometryVersion_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    triangles_ = std::move(indices);
    ++geometryVersion_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Seeded from the first vertex rather than from zero, since a zero seed would stretch the box
    // to the origin for a mesh lying away from it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// Builds 24 vertices and 36 indices: the corners are not shared between sides, because each side
// needs its own normal and uv. The cube has edge length 1 and is centred on the origin.
std::shared_ptr<Mesh> Mesh::Cube() {
    // Each side: its outward normal and two edge directions such that (right, up) seen from outside runs
    // bottom-left, top-left, top-right, bottom-right — clockwise in this left-handed frame.
    struct Side {
        Vector3 normal, right, up;
    };
    const Side sides[] = {
        {Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(0, 1, 0)},   // front (looking along +z)
        {Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 1, 0)},   // back
        {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},    // right
        {Vector3(-1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)},  // left
        {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},    // top
        {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},  // bottom
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    for (const Side& side : sides) {
        // Index of this side's first vertex. For the second side it is 4, so its triangles are 4,
        // 5, 6 and 4, 6, 7.
        auto base = static_cast<std::uint32_t>(vertices.size());
        Vector3 centre = side.normal * 0.5f;
        const Vector2 corners[] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
        for (const Vector2& c : corners) {
            // The uv corner doubles as the position on the side, shifted to run from -0.5 to 0.5.
            // For the front side, corner (0, 0) gives (-0.5, -0.5, -0.5).
            vertices.push_back(centre + side.right * (c.x - 0.5f) + side.up * (c.y - 0.5f));
            normals.push_back(side.normal);
            uv.push_back(c);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            triangles.push_back(base + i);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    // The colour array takes its size from `vertices`, so it has to be made before that vector is
    // moved away below.
    mesh->SetColors(std::vector<Color>(vertices.size(), Color(1, 1, 1, 1)));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Writes the header, the vertices, the optional arrays in flag order, then the indices. An
// optional array whose size differs from the vertex count is left out without an error.
std::vector<std::uint8_t> Mesh::Encode() const {
    Base::ByteWriter w;
    w.WriteString("BMSH");
    w.WriteUInt32(MeshFileVersion);
    w.WriteUInt32(static_cast<std::uint32_t>(vertices_.size()));
    w.WriteUInt32(static_cast<std::uint32_t>(triangles_.size()));
    std::uint8_t flags = 0;
    // The `&& n` tests below keep the flags clear for an empty mesh, where 0 == 0 would otherwise
    // set them all.
    std::size_t n = vertices_.size();
    if (normals_.size() == n && n)
        flags |= HasNormals;
    if (uv_.size() == n && n)
        flags |= HasUv;
    if (colors_.size() == n && n)
        flags |= HasColors;
    if (numbers_.size() == n && n)
        flags |= HasNumbers;
    w.WriteUInt8(flags);
    WriteFloats(w, reinterpret_cast<const float*>(vertices_.data()), n * 3);
    if (flags & HasNormals)
        WriteFloats(w, reinterpret_cast<const float*>(normals_.data()), n * 3);
    if (flags & HasUv)
        WriteFloats(w, reinterpret_cast<const float*>(uv_.data()), n * 2);
    if (flags & HasColors)
        WriteFloats(w, reinterpret_cast<const float*>(colors_.data()), n * 4);
    if (flags & HasNumbers)
        WriteFloats(w, numbers_.data(), n);
    for (std::uint32_t index : triangles_)
        w.WriteUInt32(index);
    return w.Take();
}

// Returns null with a message in `error` at the first problem; a mesh is returned only when the
// input is consumed exactly to its end.
std::shared_ptr<Mesh> Mesh::Parse(std::span<const std::uint8_t> bytes, std::string& error) {
    static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8 && sizeof(Color) == 16);
    Base::ByteReader r(bytes);
    std::string magic;
    std::uint32_t version = 0, vertexCount = 0, indexCount = 0;
    std::uint8_t flags = 0;
    if (!r.ReadString(4, magic) || magic != "BMSH") {
        error = "not a mesh file";
        return nullptr;
    }
    if (!r.ReadUInt32(version) || version != MeshFileVersion) {
        error = "unsupported mesh file version";
        return nullptr;
    }
    if (!r.ReadUInt32(vertexCount) || !r.ReadUInt32(indexCount) || !r.ReadUInt8(flags)) {
        error = "truncated mesh header";
        return nullptr;
    }
    // Three indices make a triangle, so a count of 7 would leave one without a partner and is
    // refused.
    if (indexCount % 3 != 0) {
        error = "index count is not a multiple of 3";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    bool ok = ReadArray(r, vertexCount, 3, mesh->vertices_);
    // The sections are read in the order Encode writes them; once one fails, `ok` skips the rest
    // and the shared error below is reported.
    if (ok && (flags & HasNormals))
        ok = ReadArray(r, vertexCount, 3, mesh->normals_);
    if (ok && (flags & HasUv))
        ok = ReadArray(r, vertexCount, 2, mesh->uv_);
    if (ok && (flags & HasColors))
        ok = ReadArray(r, vertexCount, 4, mesh->colors_);
    if (ok && (flags & HasNumbers))
        ok = ReadArray(r, vertexCount, 1, mesh->numbers_);
    // The same guard as in ReadArray, made before the resize: 10 bytes left hold 2 whole indices,
    // so a count of 3 fails.
    if (ok && indexCount > r.Remaining() / 4)
        ok = false;
    if (!ok) {
        error = "mesh file shorter than its counts";
        return nullptr;
    }
    mesh->triangles_.resize(indexCount);
    for (std::uint32_t& index : mesh->triangles_) {
        // Keeps the rule that each index names an existing vertex. With 4 vertices, index 3 passes
        // and 4 is refused; with none, any index is refused.
        if (!r.ReadUInt32(index) || index >= vertexCount) {
            error = "triangle index outside the vertex array";
            return nullptr;
        }
    }
    if (!r.AtEnd()) {
        error = "trailing bytes after the mesh data";
        return nullptr;
    }
    // The arrays were filled directly, bypassing SetVertices, so the bounds have to be computed
    // here.
    mesh->RecalculateBounds();
    return mesh;
}

// Adds the file name to both outcomes: as a prefix to Parse's error, or as the name of the
// finished mesh.
std::shared_ptr<Mesh> Mesh::Decode(std::span<const std::uint8_t> bytes, const std::shared_ptr<AssetSource>&,
                                   const std::string& file, std::string& error) {
    auto mesh = Parse(bytes, error);
    if (!mesh) {
        error = file + ": " + error;
        return nullptr;
    }
    mesh->name = file;
    return mesh;
}

}  // namespace Engine
