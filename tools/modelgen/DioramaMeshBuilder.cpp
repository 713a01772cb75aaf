/*
 * Builds a coloured mesh from voxels by merging equal sides into rectangles, and shrinks voxel
 * models by letting blocks of cells vote. Both jobs read a dense Grid, where places outside the
 * model count as empty. Build walks the six directions slice by slice: it masks the sides that
 * show, covers the mask with one-colour rectangles and emits four vertices and two triangles for
 * each. Grid values are palette indices plus one, so both methods subtract one on the way out.
 */
#include "tools/modelgen/DioramaMeshBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/engine/Mesh.h"

namespace ModelGen {
namespace {

using ContentPack::VoxelModel;
using Engine::Vector3;

/// The cells of a model in a dense grid: palette index + 1, 0 for empty.
class Grid {
public:
    explicit Grid(const VoxelModel& model)
        : sx_(model.sizeX),
          sy_(model.sizeY),
          sz_(model.sizeZ),
          cells_(static_cast<std::size_t>(sx_) * sy_ * sz_, 0) {
        // A cell outside the grid is dropped, and when two cells share a place the later one wins.
        // Index 255 is stored as 256, which is why the grid holds 16-bit values and not bytes.
        for (const auto& c : model.cells) {
            if (c.x < sx_ && c.y < sy_ && c.z < sz_)
                cells_[Index(c.x, c.y, c.z)] = static_cast<std::uint16_t>(c.paletteIndex + 1);
        }
    }
    int Size(int axis) const { return axis == 0 ? sx_ : axis == 1 ? sy_ : sz_; }
    std::uint16_t At(int x, int y, int z) const {
        // Reading the outside as empty gives border cells their outer sides in Build and lets
        // Downsample read blocks that overhang the edge.
        if (x < 0 || y < 0 || z < 0 || x >= sx_ || y >= sy_ || z >= sz_)
            return 0;
        return cells_[Index(x, y, z)];
    }

private:
    std::size_t Index(int x, int y, int z) const { return (static_cast<std::size_t>(z) * sy_ + y) * sx_ + x; }
    int sx_, sy_, sz_;
    std::vector<std::uint16_t> cells_;
};

/// One side direction: the axis it faces along, its sign, and the axes that run right and up on it seen
/// from outside (as the engine's cube lays out its sides, so the corners go clockwise).
struct Side {
    int axis;
    int sign;
    Vector3 right;
    Vector3 up;
};

constexpr std::array<Side, 6> Sides = {{
    {2, -1, Vector3(1, 0, 0), Vector3(0, 1, 0)},
    {2, 1, Vector3(-1, 0, 0), Vector3(0, 1, 0)},
    {0, 1, Vector3(0, 0, 1), Vector3(0, 1, 0)},
    {0, -1, Vector3(0, 0, -1), Vector3(0, 1, 0)},
    {1, 1, Vector3(1, 0, 0), Vector3(0, 0, 1)},
    {1, -1, Vector3(1, 0, 0), Vector3(0, 0, -1)},
}};

float Component(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void SetComponent(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

}  // namespace

std::shared_ptr<Engine::Mesh> DioramaMeshBuilder::Build(const VoxelModel& model, float unit) {
    const Grid grid(model);
    const Vector3 origin(-0.5f * static_cast<float>(model.sizeX), 0.0f,
                         -0.5f * static_cast<float>(model.sizeZ));
    std::vector<Vector3> vertices;
    std::vector<Engine::Color> colors;
    std::vector<std::uint32_t> triangles;
    for (const Side& side : Sides) {
        // The other two axes follow in cyclic order: for a = 1 (y), u is z and v is x. They only
        // span the mask; which way is right or up comes from the Side.
        const int a = side.axis, u = (a + 1) % 3, v = (a + 2) % 3;
        const int su = grid.Size(u), sv = grid.Size(v);
        std::vector<std::uint16_t> mask(static_cast<std::size_t>(su) * sv);
        for (int s = 0; s < grid.Size(a); ++s) {
            for (int j = 0; j < sv; ++j) {
                for (int i = 0; i < su; ++i) {
                    int p[3];
                    p[a] = s;
                    p[u] = i;
                    p[v] = j;
                    const std::uint16_t cell = grid.At(p[0], p[1], p[2]);
                    // The neighbour one step along the facing direction decides whether the side
                    // shows. At s = 0 with sign -1 the step lands on -1, which At reads as empty.
                    p[a] += side.sign;
                    mask[static_cast<std::size_t>(j) * su + i] =
                        cell && !grid.At(p[0], p[1], p[2]) ? cell : 0;
                }
            }
            // Rectangles of one colour, grown along u first, then along v.
            for (int j = 0; j < sv; ++j) {
                // The header has no step: the index moves by one past an empty place and by w past
                // a finished rectangle.
                for (int i = 0; i < su;) {
                    const std::uint16_t c = mask[static_cast<std::size_t>(j) * su + i];
                    if (!c) {
                        ++i;
                        continue;
                    }
                    int w = 1;
                    while (i + w < su && mask[static_cast<std::size_t>(j) * su + i + w] == c)
                        ++w;
                    // A row joins only when all w places match, so the shape stays a rectangle.
                    // With rows 5 5 5 and 5 5 0, w is 3 and h stays 1; the two places left in the
                    // second row become a rectangle of their own.
                    int h = 1;
                    for (; j + h < sv; ++h) {
                        bool row = true;
                        for (int k = 0; k < w && row; ++k)
                            row = mask[static_cast<std::size_t>(j + h) * su + i + k] == c;
                        if (!row)
                            break;
                    }
                    // Covered places are cleared, or the later rows of this slice would emit them
                    // again.
                    for (int dj = 0; dj < h; ++dj)
                        std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>((j + dj) * su + i), w, 0);
                    Vector3 lo, hi;
                    // A cell at s fills s to s + 1 on its axis, so its positive side lies in the
                    // plane s + 1 and its negative side in s. lo and hi agree on this axis, which
                    // keeps the box flat.
                    SetComponent(lo, a, static_cast<float>(side.sign > 0 ? s + 1 : s));
                    SetComponent(hi, a, static_cast<float>(side.sign > 0 ? s + 1 : s));
                    SetComponent(lo, u, static_cast<float>(i));
                    SetComponent(hi, u, static_cast<float>(i + w));
                    SetComponent(lo, v, static_cast<float>(j));
                    SetComponent(hi, v, static_cast<float>(j + h));
                    const auto base = static_cast<std::uint32_t>(vertices.size());
                    // The palette must hold entry c - 1; the index is not checked here.
                    const Engine::Color color = model.palette[c - 1].ToColor();
                    // Bottom-left, top-left, top-right, bottom-right seen from outside.
                    for (const auto& [r, t] :
                         {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, 0}}) {
                        Vector3 corner;
                        for (int axis = 0; axis < 3; ++axis) {
                            // The sign of right or up picks hi or lo on each axis. On the +z side
                            // right is -x, so the left corners (r = 0) get the high x and the
                            // right ones the low x; z belongs to neither vector and keeps the
                            // plane's value.
                            const float dr = Component(side.right, axis), du = Component(side.up, axis);
                            float value = Component(lo, axis);
                            if (dr != 0.0f)
                                value = (dr > 0.0f) == (r == 1) ? Component(hi, axis) : Component(lo, axis);
                            else if (du != 0.0f)
                                value = (du > 0.0f) == (t == 1) ? Component(hi, axis) : Component(lo, axis);
                            SetComponent(corner, axis, value);
                        }
                        // The shift is in cells, so it has to come before the scaling: a model 4
                        // cells wide at unit 0.1 spans -0.2 to 0.2 in x.
                        vertices.push_back((corner + origin) * unit);
                        colors.push_back(color);
                    }
                    // Both triangles start at the bottom-left corner and keep the clockwise order
                    // of the four.
                    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                        triangles.push_back(base + k);
                    i += w;
                }
            }
        }
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetColors(std::move(colors));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

VoxelModel DioramaMeshBuilder::Downsample(const VoxelModel& model, int factor) {
    if (factor <= 1)
        return model;
    const Grid grid(model);
    VoxelModel out;
    out.palette = model.palette;
    // Rounding up gives a partial last block its own cell: 5 cells at factor 2 become 3.
    out.sizeX = (model.sizeX + factor - 1) / factor;
    out.sizeY = (model.sizeY + factor - 1) / factor;
    out.sizeZ = (model.sizeZ + factor - 1) / factor;
    const int block = factor * factor * factor;
    std::map<std::uint16_t, int> counts;
    for (int z = 0; z < out.sizeZ; ++z) {
        for (int y = 0; y < out.sizeY; ++y) {
            for (int x = 0; x < out.sizeX; ++x) {
                counts.clear();
                int filled = 0;
                for (int dz = 0; dz < factor; ++dz)
                    for (int dy = 0; dy < factor; ++dy)
                        for (int dx = 0; dx < factor; ++dx)
                            if (std::uint16_t c =
                                    grid.At(x * factor + dx, y * factor + dy, z * factor + dz)) {
                                ++counts[c];
                                ++filled;
                            }
                // The share is taken of the whole block, even where it overhangs the edge. At
                // factor 3, 13 filled cells give 26 < 27 and the block is dropped; 14 keep it.
                if (filled * 2 < block)
                    continue;
                std::uint16_t best = 0;
                int bestCount = 0;
                // The map runs in ascending order and the test is strict, which settles ties for
                // the lowest index. A kept block has at least one filled cell, so best is not 0
                // when 1 is subtracted below.
                for (const auto& [c, n] : counts) {
                    if (n > bestCount) {
                        best = c;
                        bestCount = n;
                    }
                }
                out.cells.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                     static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(best - 1)});
            }
        }
    }
    return out;
}

}  // namespace ModelGen
