#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

class VoxelColoringObject;

/// Ray casts against a colouring object's voxel grid, for searches that cast many rays at its model. A ray
/// meets the model where it passes from an empty cell (or from outside the grid) into a cell that holds a
/// voxel: that is where a cast against the object's chunk colliders meets a front face, so for a ray that
/// starts in the open (outside the model's solid part) both give the same answer. It walks the cells the
/// ray crosses instead of testing triangles, crossing empty blocks of cells in one step, and knows only
/// this object's model, not other colliders.
///
/// It copies the grid and the object's placement when it is made; the grid does not change while an object
/// is coloured, but a moved object needs a new one.
class VoxelGridRaycaster {
public:
    VoxelGridRaycaster() = default;
    /// Over the voxels of a set-up object; empty when the object has no content.
    explicit VoxelGridRaycaster(VoxelColoringObject& object);

    /// Whether the ray from `origin` along `direction` (normalised here; a zero direction meets nothing)
    /// enters the model within `maxDistance` world units, and the distance to where it first does.
    bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float maxDistance,
                 float& hitDistance) const;
    /// Only whether it does, for a ray that starts in the open: the walk may start from either end.
    bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float maxDistance) const;

    bool Empty() const { return cells_.bits.empty(); }

private:
    /// A ray in grid space, with the part of it inside the grid's box: [t0, t1].
    struct Segment {
        std::array<double, 3> o;
        std::array<double, 3> d;
        std::array<double, 3> inverse;  ///< 1 / d, 0 where d is 0
        std::array<int, 3> step;        ///< the sign of d
        double t0;
        double t1;
    };
    bool Clip(const Engine::Vector3& origin, const Engine::Vector3& direction, float maxDistance,
              Segment& segment) const;
    /// The first cell of the segment that holds a voxel (with `FirstEntry`, the first one entered from an
    /// empty cell or from outside the grid), and where the ray enters it.
    template <bool FirstEntry>
    bool Walk(const Segment& segment, double& t) const;

    /// One bit per cell of a grid (or per block of cells), rows along x.
    struct BitGrid {
        std::array<int, 3> size{};
        std::size_t wordsPerRow = 0;
        std::vector<std::uint64_t> bits;

        void Resize(const std::array<int, 3>& cellsPerAxis);
        void Set(int x, int y, int z);
        bool Get(const std::array<int, 3>& c) const {
            const std::size_t row = static_cast<std::size_t>(c[1]) + static_cast<std::size_t>(size[1]) * c[2];
            return (bits[row * wordsPerRow + (static_cast<unsigned>(c[0]) >> 6)] >> (c[0] & 63)) & 1u;
        }
    };

    /// Edges, in cells, of the blocks that are crossed whole when they hold no voxel: largest first.
    static constexpr int BlockShift[2] = {4, 2};

    BitGrid cells_;
    /// Per block size, which blocks hold a voxel.
    BitGrid blocks_[2];
    /// World space to grid space, where cell (x, y, z) spans [x, x + 1] x [y, y + 1] x [z, z + 1].
    Engine::Matrix4x4 worldToGrid_;
};
