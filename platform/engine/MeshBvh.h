#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace Engine {

class Mesh;

/// A bounding-volume hierarchy over the triangles of a mesh, for ray casts in the mesh's own space. Built
/// once from the mesh as it is (Morton order of the triangle centres, split on the highest differing bit),
/// it keeps its own copy of the triangles in leaf order.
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
    /// at the ray) with a distance in [0, maxDistance]. The direction need not be unit length.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit) const;

    bool Empty() const { return nodes_.empty(); }
    std::size_t TriangleCount() const { return triangles_.size(); }
    /// Bytes held by the hierarchy.
    std::size_t MemoryBytes() const;

private:
    struct Node {
        Vector3 min;
        std::uint32_t leftOrFirst = 0;  ///< first child (the second follows it), or first triangle of a leaf
        Vector3 max;
        std::uint32_t count = 0;  ///< triangles of a leaf; 0 for an inner node
    };
    struct Triangle {
        Vector3 v0, v1, v2;
        std::uint32_t index = 0;
    };

    void BuildRange(std::uint32_t nodeIndex, std::uint32_t first, std::uint32_t last,
                    const std::vector<std::uint64_t>& keys);

    std::vector<Node> nodes_;
    std::vector<Triangle> triangles_;
};

}  // namespace Engine
