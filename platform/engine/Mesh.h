#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace Engine {

class AssetSource;

/// A triangle mesh on the CPU, shared by its mesh filters, colliders and the renderer. Per-vertex data:
/// positions, normals, one texture coordinate, float RGBA colours, and a "number" (a float the voxel shader
/// shows on the face). Every change bumps the version of what changed, so the renderer re-uploads only that.
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<float>& Numbers() const { return numbers_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    std::size_t VertexCount() const { return vertices_.size(); }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> v);
    void SetUv(std::vector<Vector2> v);
    void SetColors(std::vector<Color> v);
    /// Copies colours in place (same length as the vertex array); cheaper than a new array.
    void SetColors(std::span<const Color> v);
    void SetNumbers(std::vector<float> v);
    void SetTriangles(std::vector<std::uint32_t> indices);

    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();

    std::uint64_t GeometryVersion() const { return geometryVersion_; }
    std::uint64_t ColorsVersion() const { return colorsVersion_; }

    /// A new unit cube centred on the origin: 24 vertices (4 per side, so each side has its own normal),
    /// white, with 0..1 texture coordinates on every side; its faces are clockwise seen from outside.
    static std::shared_ptr<Mesh> Cube();

    /// The binary mesh file: "BMSH", version, counts, flags, then the arrays (little-endian).
    std::vector<std::uint8_t> Encode() const;
    /// Parses a mesh file; every count is checked against the bytes left and every index against the
    /// vertex count. Null with the reason on failure.
    static std::shared_ptr<Mesh> Parse(std::span<const std::uint8_t> bytes, std::string& error);

    // Asset protocol (see Assets).
    static std::string FileFor(std::string_view path) { return std::string(path); }
    static std::shared_ptr<Mesh> Decode(std::span<const std::uint8_t> bytes,
                                        const std::shared_ptr<AssetSource>&, const std::string& file,
                                        std::string& error);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<float> numbers_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t geometryVersion_ = 1;
    std::uint64_t colorsVersion_ = 1;
};

}  // namespace Engine
