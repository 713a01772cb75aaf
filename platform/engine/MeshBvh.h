#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace Engine {

class Mesh;

/// A bounding-volume hierarchy over the triangles of a mesh, for ray casts in the mesh's own space. Built
/// once from the mesh as it is: a binary tree over the Morton order of the primitive centres (split on the
/// highest differing bit), collapsed into nodes of four children whose boxes are tested together. Two
/// consecutive triangles that make an axis-aligned rectangle (every face of a voxel mesh) are kept as one
/// rectangle, tested at once; other triangles are kept as they are. It keeps its own copy of the
/// primitives in leaf order.
class MeshBvh {
public:
    MeshBvh() = default;
    explicit MeshBvh(const Mesh& mesh);

    struct Hit {
        float distance = 0.0f;  ///< in units of the ray's direction
        int triangle = -1;      ///< index of the triangle (indices / 3) in the mesh
        Vector3 normal;         ///< geometric normal of the triangle, unit length
    };

    /// The nearest triangle facing the ray (clockwise seen from the origin side, so its normal points back
    /// at the ray) with a distance in [0, maxDistance]. The direction need not be unit length. With `anyHit`
    /// the first such triangle found is taken, nearest or not.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit,
                 bool anyHit = false) const;
    /// The same cast with each node's four child boxes tested one at a time, the way `Raycast` tests them
    /// where the processor has no SSE2 (ARM builds); it gives the same answers bit for bit.
    bool RaycastScalar(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit,
                       bool anyHit = false) const;

    /// 1 / d per axis, kept finite: a component of 0 (or too small to invert) becomes a huge number of its
    /// sign, so that box tests never meet infinity times zero.
    static Vector3 InverseDirection(const Vector3& d);

    bool Empty() const { return nodes_.empty(); }
    /// Primitives: rectangles and single triangles.
    std::size_t PrimitiveCount() const { return prims_.size(); }
    /// Bytes held by the hierarchy.
    std::size_t MemoryBytes() const;

    /// Four children: their boxes by axis, and for each either a node or a run of triangles.
    struct alignas(64) Node {
        float lo[3][4];
        float hi[3][4];
        std::uint32_t child[4];  ///< a node's index, or a leaf's first primitive
        std::uint32_t count[4];  ///< a leaf's primitive count; 0 for a node; EmptySlot for no child
    };
    /// A triangle (its corners `v`), or a rectangle: the plane `v[0].x` across axis `Axis()`, spanning
    /// [v[0].y, v[1].x] along the next axis and [v[0].z, v[1].y] along the one after, facing +axis or -axis.
    struct Prim {
        Vector3 v[3];
        std::uint32_t bits = 0;  ///< the first triangle's index, and for a rectangle its kind bits

        static constexpr std::uint32_t RectBit = 1u << 31;
        static constexpr std::uint32_t IndexMask = (1u << 26) - 1;
        bool IsRect() const { return bits & RectBit; }
        std::uint32_t Triangle() const { return bits & IndexMask; }
        int Axis() const { return static_cast<int>((bits >> 29) & 3); }
        bool FacesPositive() const { return bits & (1u << 28); }
        bool MainDiagonal() const {
            return bits & (1u << 27);
        }                                                      ///< the triangles meet on low-low to high-high
        bool FirstBelow() const { return bits & (1u << 26); }  ///< the first triangle lies below that line
    };
    static constexpr std::uint32_t EmptySlot = 0xFFFFFFFFu;

private:
    template <bool Simd>
    bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit,
              bool anyHit) const;

    std::vector<Node> nodes_;
    std::vector<Prim> prims_;
    Vector3 lo_, hi_;  ///< the bounds of everything

public:
    const Vector3& BoundsMin() const { return lo_; }
    const Vector3& BoundsMax() const { return hi_; }
};

}  // namespace Engine
