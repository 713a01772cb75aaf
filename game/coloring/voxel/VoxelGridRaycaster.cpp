#include "game/coloring/voxel/VoxelGridRaycaster.h"

#include <algorithm>
#include <cmath>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "platform/engine/Transform.h"

namespace {

using Cell = std::array<int, 3>;

/// A point (w = 1) or a vector (w = 0) through a float matrix, worked in double.
std::array<double, 3> Apply(const Engine::Matrix4x4& m, const Engine::Vector3& p, double w) {
    std::array<double, 3> out{};
    for (int r = 0; r < 3; ++r) {
        out[r] = static_cast<double>(m(r, 0)) * p.x + static_cast<double>(m(r, 1)) * p.y +
                 static_cast<double>(m(r, 2)) * p.z + static_cast<double>(m(r, 3)) * w;
    }
    return out;
}

}  // namespace

void VoxelGridRaycaster::BitGrid::Resize(const std::array<int, 3>& cellsPerAxis) {
    size = cellsPerAxis;
    wordsPerRow = (static_cast<std::size_t>(size[0]) + 63) / 64;
    bits.assign(wordsPerRow * static_cast<std::size_t>(size[1]) * static_cast<std::size_t>(size[2]), 0);
}

void VoxelGridRaycaster::BitGrid::Set(int x, int y, int z) {
    const std::size_t row = static_cast<std::size_t>(y) + static_cast<std::size_t>(size[1]) * z;
    bits[row * wordsPerRow + (static_cast<unsigned>(x) >> 6)] |= std::uint64_t{1} << (x & 63);
}

VoxelGridRaycaster::VoxelGridRaycaster(VoxelColoringObject& object) {
    const VoxelColoringStructure::Size size = object.GetVoxelSize();
    const auto& content = object.GetVoxelColoringStructure();
    if (!content || size.x <= 0 || size.y <= 0 || size.z <= 0 || content->voxels.empty())
        return;
    cells_.Resize({size.x, size.y, size.z});
    for (int level = 0; level < 2; ++level) {
        const int edge = 1 << BlockShift[level];
        blocks_[level].Resize(
            {(size.x + edge - 1) / edge, (size.y + edge - 1) / edge, (size.z + edge - 1) / edge});
    }
    for (const auto& voxel : content->voxels) {
        if (voxel.x >= size.x || voxel.y >= size.y || voxel.z >= size.z)
            continue;
        cells_.Set(voxel.x, voxel.y, voxel.z);
        for (int level = 0; level < 2; ++level) {
            const int shift = BlockShift[level];
            blocks_[level].Set(voxel.x >> shift, voxel.y >> shift, voxel.z >> shift);
        }
    }
    // The chunk meshes put cell (x, y, z) at x - sizeX / 2, y, z - sizeZ / 2 in the object's space.
    worldToGrid_ = Engine::Matrix4x4::Translate(Engine::Vector3(static_cast<float>(size.x) * 0.5f, 0.0f,
                                                                static_cast<float>(size.z) * 0.5f)) *
                   object.GetThisTransform()->WorldToLocalMatrix();
}

bool VoxelGridRaycaster::Clip(const Engine::Vector3& origin, const Engine::Vector3& direction,
                              float maxDistance, Segment& segment) const {
    if (Empty() || direction == Engine::Vector3::Zero() || !(maxDistance >= 0.0f))
        return false;
    // The same unit direction a collider cast uses, so distances are world units along it.
    segment.o = Apply(worldToGrid_, origin, 1.0);
    segment.d = Apply(worldToGrid_, direction.Normalized(), 0.0);
    segment.t0 = 0.0;
    segment.t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        const double o = segment.o[a], d = segment.d[a];
        segment.step[a] = d > 0.0 ? 1 : d < 0.0 ? -1 : 0;
        segment.inverse[a] = d == 0.0 ? 0.0 : 1.0 / d;
        if (d == 0.0) {
            if (o < 0.0 || o > cells_.size[a])
                return false;
            continue;
        }
        double near = (0.0 - o) * segment.inverse[a];
        double far = (cells_.size[a] - o) * segment.inverse[a];
        if (near > far)
            std::swap(near, far);
        segment.t0 = std::max(segment.t0, near);
        segment.t1 = std::min(segment.t1, far);
        if (segment.t0 > segment.t1)
            return false;
    }
    return true;
}

bool VoxelGridRaycaster::Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                 float maxDistance, float& hitDistance) const {
    Segment segment;
    double t = 0.0;
    if (!Clip(origin, direction, maxDistance, segment) || !Walk<true>(segment, t))
        return false;
    hitDistance = static_cast<float>(t);
    return true;
}

bool VoxelGridRaycaster::Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                 float maxDistance) const {
    Segment segment;
    if (!Clip(origin, direction, maxDistance, segment))
        return false;
    // A ray from the open that reaches a voxel's cell has entered the model on its way there, so any such
    // cell answers; the far end is usually nearer to what blocks it.
    Segment back = segment;
    for (int a = 0; a < 3; ++a) {
        back.o[a] = segment.o[a] + segment.d[a] * segment.t1;
        back.d[a] = -segment.d[a];
        back.inverse[a] = -segment.inverse[a];
        back.step[a] = -segment.step[a];
    }
    back.t0 = 0.0;
    back.t1 = segment.t1 - segment.t0;
    double t = 0.0;
    return Walk<false>(back, t);
}

template <bool FirstEntry>
bool VoxelGridRaycaster::Walk(const Segment& s, double& t) const {
    const Cell& size = cells_.size;
    // Where the ray crosses a grid plane along an axis; the cell steps and the block steps use this one
    // expression, so they agree on which plane comes first.
    auto crossing = [&s](int a, int plane) {
        return s.step[a] == 0 ? HUGE_VAL : (plane - s.o[a]) * s.inverse[a];
    };
    auto floorAt = [&s](int a, double at) {
        const double x = s.o[a] + s.d[a] * at;
        const int i = static_cast<int>(x);
        return i - (x < i ? 1 : 0);
    };

    Cell cell;
    for (int a = 0; a < 3; ++a)
        cell[a] = std::clamp(floorAt(a, s.t0), 0, size[a] - 1);
    bool wasOccupied = cells_.Get(cell);
    if (wasOccupied && (!FirstEntry || s.t0 > 0.0)) {
        // Entering the grid from outside comes from empty space; a ray that starts inside starts in its cell.
        t = s.t0;
        return true;
    }

    // Cell by cell, except that a cell in an empty block moves on to where the ray leaves the block. The
    // cell steps keep the cell in plain variables: this loop is the whole cost of a search.
    int x = cell[0], y = cell[1], z = cell[2];
    double nextX, nextY, nextZ;
    auto restart = [&] {
        nextX = crossing(0, s.step[0] > 0 ? x + 1 : x);
        nextY = crossing(1, s.step[1] > 0 ? y + 1 : y);
        nextZ = crossing(2, s.step[2] > 0 ? z + 1 : z);
    };
    restart();
    const double deltaX = s.step[0] == 0 ? HUGE_VAL : std::abs(s.inverse[0]);
    const double deltaY = s.step[1] == 0 ? HUGE_VAL : std::abs(s.inverse[1]);
    const double deltaZ = s.step[2] == 0 ? HUGE_VAL : std::abs(s.inverse[2]);
    const int stepX = s.step[0], stepY = s.step[1], stepZ = s.step[2];
    const BitGrid& fine = blocks_[1];
    const BitGrid& coarse = blocks_[0];
    constexpr int FineShift = BlockShift[1];
    constexpr int CoarseShift = BlockShift[0];
    for (;;) {
        if (!fine.Get({x >> FineShift, y >> FineShift, z >> FineShift})) {
            const int shift =
                coarse.Get({x >> CoarseShift, y >> CoarseShift, z >> CoarseShift}) ? FineShift : CoarseShift;
            cell = {x, y, z};
            Cell low, high;
            int axis = 0;
            t = HUGE_VAL;
            for (int a = 0; a < 3; ++a) {
                low[a] = (cell[a] >> shift) << shift;
                high[a] = std::min(low[a] + (1 << shift), size[a]) - 1;
                const double at = crossing(a, s.step[a] > 0 ? high[a] + 1 : low[a]);
                if (at < t) {
                    t = at;
                    axis = a;
                }
            }
            if (t > s.t1)
                return false;
            // The other axes keep to the block the ray is leaving.
            for (int a = 0; a < 3; ++a) {
                if (a != axis)
                    cell[a] = std::clamp(floorAt(a, t), low[a], high[a]);
            }
            cell[axis] = s.step[axis] > 0 ? high[axis] + 1 : low[axis] - 1;
            if (cell[axis] < 0 || cell[axis] >= size[axis])
                return false;
            if (cells_.Get(cell))
                return true;
            wasOccupied = false;
            x = cell[0];
            y = cell[1];
            z = cell[2];
            restart();
            continue;
        }
        if (nextX < nextY && nextX < nextZ) {
            t = nextX;
            x += stepX;
            if (t > s.t1 || static_cast<unsigned>(x) >= static_cast<unsigned>(size[0]))
                return false;
            nextX += deltaX;
        } else if (nextY < nextZ) {
            t = nextY;
            y += stepY;
            if (t > s.t1 || static_cast<unsigned>(y) >= static_cast<unsigned>(size[1]))
                return false;
            nextY += deltaY;
        } else {
            t = nextZ;
            z += stepZ;
            if (t > s.t1 || static_cast<unsigned>(z) >= static_cast<unsigned>(size[2]))
                return false;
            nextZ += deltaZ;
        }
        const bool occupied = cells_.Get({x, y, z});
        if (occupied && (!FirstEntry || !wasOccupied))
            return true;
        wasOccupied = occupied;
    }
}
