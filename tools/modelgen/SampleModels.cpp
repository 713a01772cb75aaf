#include "tools/modelgen/SampleModels.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace ModelGen {
namespace {

using ContentPack::VoxelModel;
using Engine::Color32;

/// A small deterministic generator, so every run writes the same files.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state_;
};

double Length(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

VoxelModel Cube4() {
    return VoxelModel::Fill(
        4, 4, 4, {Color32(214, 69, 65, 255), Color32(245, 240, 230, 255), Color32(58, 110, 165, 255)},
        [](int x, int y, int z) { return (x + y + z) % 3; });
}

/// A flat board with more faces than one chunk mesh can hold.
VoxelModel Checkerboard() {
    return VoxelModel::Fill(96, 1, 96, {Color32(40, 40, 48, 255), Color32(236, 232, 220, 255)},
                            [](int x, int, int z) { return ((x / 8) + (z / 8)) % 2; });
}

/// A bowl open at the top: its inner faces look at each other.
VoxelModel Bowl() {
    return VoxelModel::Fill(17, 9, 17, {Color32(196, 120, 72, 255), Color32(240, 214, 160, 255)},
                            [](int x, int y, int z) {
                                const double d = Length(x - 8.0, y - 8.5, z - 8.0);
                                if (d < 5.5 || d > 8.6 || y > 8)
                                    return -1;
                                return y >= 7 ? 1 : 0;
                            });
}

VoxelModel House() {
    const std::vector<Color32> palette = {
        Color32(226, 206, 170, 255),  // walls
        Color32(168, 52, 44, 255),    // roof
        Color32(110, 72, 44, 255),    // door
        Color32(140, 196, 230, 255),  // windows
        Color32(120, 120, 124, 255),  // foundation and chimney
        Color32(84, 150, 70, 255),    // lawn
    };
    return VoxelModel::Fill(28, 24, 24, palette, [](int x, int y, int z) {
        if (y == 0)
            return 5;
        const int x0 = 4, x1 = 23, z0 = 5, z1 = 18;  // walls
        if (y == 1 && x >= x0 - 1 && x <= x1 + 1 && z >= z0 - 1 && z <= z1 + 1)
            return 4;
        const bool wallX = (x == x0 || x == x1) && z >= z0 && z <= z1;
        const bool wallZ = (z == z0 || z == z1) && x >= x0 && x <= x1;
        if (y >= 2 && y <= 11 && (wallX || wallZ)) {
            if (z == z0 && x >= 12 && x <= 15 && y <= 8)
                return 2;  // door
            if (wallZ && (x % 6 == 1 || x % 6 == 2) && x > x0 + 1 && x < x1 - 1 && y >= 5 && y <= 8)
                return 3;
            if (wallX && (z % 5 == 2 || z % 5 == 3) && z > z0 && z < z1 && y >= 5 && y <= 8)
                return 3;
            return 0;
        }
        // A gable roof along x, overhanging the walls by one cell.
        const int rise = y - 12;
        const int centre = (z0 + z1) / 2;
        if (rise >= 0 && x >= x0 - 1 && x <= x1 + 1) {
            const int half = (z1 - z0) / 2 + 2 - rise;
            if (half >= 0 && (z == centre - half || z == centre + 1 + half))
                return 1;
            if (half >= 0 && (x == x0 || x == x1) && z > centre - half && z < centre + 1 + half)
                return 0;
        }
        if (x >= 18 && x <= 19 && z >= 8 && z <= 9 && y >= 12 && y <= 21)
            return 4;  // chimney
        return -1;
    });
}

VoxelModel Duck() {
    const std::vector<Color32> palette = {
        Color32(250, 212, 60, 255),   // body
        Color32(240, 140, 30, 255),   // beak and feet
        Color32(30, 30, 36, 255),     // eyes
        Color32(255, 236, 150, 255),  // wing
    };
    return VoxelModel::Fill(36, 36, 44, palette, [](int x, int y, int z) {
        const double bx = x - 17.5, by = y - 11.0, bz = z - 24.0;
        const bool body = (bx * bx) / 144.0 + (by * by) / 81.0 + (bz * bz) / 256.0 <= 1.0 && y >= 3;
        const double head = Length(x - 17.5, y - 24.0, z - 11.0);
        const bool inHead = head <= 7.5;
        const bool beak = y >= 21 && y <= 23 && z >= 1 && z <= 5 && std::abs(x - 17.5) <= 3.0;
        const bool eye = inHead && head >= 6.2 && y >= 25 && y <= 26 && z >= 5 && z <= 7 &&
                         std::abs(std::abs(x - 17.5) - 4.5) <= 1.0;
        const bool wing = body && std::abs(bx) >= 10.5 && by >= -2 && by <= 5 && bz >= -8 && bz <= 10;
        const bool feet = y < 3 && std::abs(std::abs(x - 17.5) - 5.0) <= 1.5 && z >= 18 && z <= 25;
        if (eye)
            return 2;
        if (beak || feet)
            return 1;
        if (wing)
            return 3;
        if (body || inHead)
            return 0;
        return -1;
    });
}

/// A broad oak: trunk and limbs in bark, a canopy of leaf clusters with gaps the light comes through, and a
/// few apples. Big enough to weigh on every cost of the colouring (over 50,000 visible voxels).
VoxelModel Oak() {
    const std::vector<Color32> palette = {
        Color32(96, 64, 40, 255),   // bark
        Color32(62, 122, 48, 255),  // leaves
        Color32(92, 156, 60, 255),  // light leaves
        Color32(40, 92, 40, 255),   // dark leaves
        Color32(200, 40, 40, 255),  // apples
        Color32(72, 132, 56, 255),  // grass
    };
    struct Ball {
        double x, y, z, r;
    };
    Random random(20240611);
    std::vector<Ball> clusters;
    for (int i = 0; i < 26; ++i) {
        const double angle = random.Unit() * 6.283185307179586;
        const double reach = 10.0 + random.Unit() * 40.0;
        const double height = 72.0 + random.Unit() * 44.0 - reach * 0.35;
        clusters.push_back({64.0 + std::cos(angle) * reach, height, 64.0 + std::sin(angle) * reach,
                            9.0 + random.Unit() * 8.0});
    }
    struct Limb {
        double x0, y0, z0, x1, y1, z1, r;
    };
    std::vector<Limb> limbs;
    for (std::size_t i = 0; i < clusters.size(); i += 4) {
        limbs.push_back({64.0, 48.0, 64.0, clusters[i].x, clusters[i].y, clusters[i].z, 2.2});
    }
    auto onLimb = [&](double x, double y, double z) {
        for (const Limb& l : limbs) {
            const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, dz = l.z1 - l.z0;
            const double t = std::clamp(
                ((x - l.x0) * dx + (y - l.y0) * dy + (z - l.z0) * dz) / (dx * dx + dy * dy + dz * dz), 0.0,
                1.0);
            if (Length(x - (l.x0 + dx * t), y - (l.y0 + dy * t), z - (l.z0 + dz * t)) <= l.r)
                return true;
        }
        return false;
    };
    Random holes(77);
    return VoxelModel::Fill(128, 140, 128, palette, [&](int x, int y, int z) {
        const double cx = x + 0.5, cy = y + 0.5, cz = z + 0.5;
        const double noise = holes.Unit();  // drawn for every cell, in cell order, so the model stays fixed
        if (y == 0)
            return Length(cx - 64.0, 0.0, cz - 64.0) <= 40.0 ? 5 : -1;
        const double trunk = 6.5 - std::min(y, 50) * 0.05 + (y < 6 ? (6 - y) * 0.8 : 0.0);
        if (y <= 56 && Length(cx - 64.0, 0.0, cz - 64.0) <= trunk)
            return 0;
        if (y > 40 && onLimb(cx, cy, cz))
            return 0;
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            const Ball& b = clusters[i];
            const double d = Length(cx - b.x, cy - b.y, cz - b.z);
            if (d > b.r)
                continue;
            // Dense near the centre, open towards the rim.
            if (noise > 1.9 - 1.1 * (d / b.r))
                return -1;
            if (noise < 0.004)
                return 4;
            return 1 + static_cast<int>((i + static_cast<std::size_t>(noise * 1000)) % 3);
        }
        return -1;
    });
}

}  // namespace

std::vector<SampleModel> SampleModels() {
    return {{"Cube4", Cube4()}, {"Checkerboard", Checkerboard()},
            {"Bowl", Bowl()},   {"House", House()},
            {"Duck", Duck()},   {"Oak", Oak()}};
}

}  // namespace ModelGen
