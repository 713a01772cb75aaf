#include "tools/modelgen/SampleModels.h"

#include <algorithm>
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

/// A toadstool: a cream stem with a little skirt, a red dome with white spots, pale gills beneath, on a
/// tuft of grass.
VoxelModel Mushroom() {
    const std::vector<Color32> palette = {
        Color32(242, 232, 208, 255),  // stem
        Color32(214, 52, 48, 255),    // cap
        Color32(252, 250, 242, 255),  // spots
        Color32(224, 196, 160, 255),  // gills
        Color32(96, 164, 72, 255),    // grass
    };
    // Spots on the dome's skin: one on top, a ring of four higher up and four lower, turned between them.
    struct Spot {
        double x, y, z;
    };
    std::vector<Spot> spots = {{7.0, 14.4, 7.0}};
    for (int i = 0; i < 8; ++i) {
        const double elevation = i < 4 ? 0.80 : 0.30;
        const double azimuth = (i * 90.0 + (i < 4 ? 30.0 : 75.0)) * 3.14159265 / 180.0;
        const double r = 6.8 * std::cos(elevation);
        spots.push_back(
            {7.0 + r * std::cos(azimuth), 8.0 + 6.4 * std::sin(elevation), 7.0 + r * std::sin(azimuth)});
    }
    const std::pair<int, int> blades[] = {{2, 4}, {11, 3}, {3, 11}, {10, 11}, {12, 8}};
    return VoxelModel::Fill(14, 16, 14, palette, [&](int x, int y, int z) {
        const double cx = x + 0.5, cy = y + 0.5, cz = z + 0.5;
        const double r = Length(cx - 7.0, 0.0, cz - 7.0);
        if (y == 0)
            return r <= 5.2 ? 4 : -1;
        if (y == 1) {
            for (const auto& [bx, bz] : blades) {
                if (x == bx && z == bz)
                    return 4;
            }
        }
        // The dome: a flattened half ball over the gills.
        if (y >= 8) {
            const double d = (r * r) / (6.8 * 6.8) + ((cy - 8.0) * (cy - 8.0)) / (6.4 * 6.4);
            if (d > 1.0)
                return -1;
            for (const Spot& s : spots) {
                if (Length(cx - s.x, cy - s.y, cz - s.z) <= 1.25)
                    return 2;
            }
            return 1;
        }
        if (y == 7 && r <= 6.6)
            return r <= 2.4 ? 0 : 3;
        if (y == 5 && r <= 3.0)
            return 0;  // the skirt
        return r <= 2.2 + (y < 3 ? 0.5 : 0.0) ? 0 : -1;
    });
}

/// A lantern on its base: a dark frame with brass bands, warm glowing panes, a stepped red roof and a brass
/// ring on top.
VoxelModel Lantern() {
    const std::vector<Color32> palette = {
        Color32(52, 54, 64, 255),     // frame
        Color32(255, 204, 96, 255),   // glass
        Color32(168, 58, 48, 255),    // roof
        Color32(206, 164, 72, 255),   // brass
        Color32(255, 244, 196, 255),  // the glow at the panes' hearts
    };
    return VoxelModel::Fill(12, 21, 12, palette, [](int x, int y, int z) {
        const int ex = std::min(x, 11 - x), ez = std::min(z, 11 - z);  // cells from the nearest side
        if (y == 0)
            return ex >= 1 && ez >= 1 ? 3 : -1;
        if (y == 1)
            return ex >= 2 && ez >= 2 ? 0 : -1;
        if (y <= 12) {
            if (ex < 2 || ez < 2)
                return -1;
            const bool corner = ex == 2 && ez == 2;
            const bool band = y == 2 || y == 12;
            if (band)
                return 3;
            if (corner || y == 7)
                return 0;
            if (ex > 2 && ez > 2)
                return -1;  // hollow inside
            // The pane: brightest at its heart, round the flame.
            const int along = ex == 2 ? ez : ex;
            return along >= 4 && (y == 4 || y == 5 || y == 9 || y == 10) ? 4 : 1;
        }
        if (y <= 17) {
            const int inset = y - 13;  // the roof narrows a cell a layer from an overhanging eave
            return ex >= inset + 1 && ez >= inset + 1 ? (y == 13 ? 3 : 2) : -1;
        }
        // The ring on top, facing the front.
        const bool ring = ((y == 18 || y == 19) && (x == 4 || x == 7)) || (y == 20 && x >= 5 && x <= 6);
        return ring && z >= 5 && z <= 6 ? 3 : -1;
    });
}

/// A flower cart: a wooden bed on two spoked wheels, a pair of handles, heaped with blooms.
VoxelModel Cart() {
    const std::vector<Color32> palette = {
        Color32(178, 118, 64, 255),   // planks
        Color32(128, 82, 46, 255),    // frame
        Color32(88, 70, 56, 255),     // wheels
        Color32(84, 152, 68, 255),    // leaves
        Color32(234, 112, 162, 255),  // pink blooms
        Color32(252, 212, 64, 255),   // yellow blooms
        Color32(250, 246, 238, 255),  // white blooms
    };
    return VoxelModel::Fill(22, 14, 14, palette, [](int x, int y, int z) {
        // Wheels on both sides, in the xy plane.
        if (z <= 1 || z >= 12) {
            const double d = Length(x + 0.5 - 8.0, y + 0.5 - 4.0, 0.0);
            if (d <= 4.0 && (d >= 2.9 || d <= 0.9 || x == 7 || y == 3))
                return 2;
            return -1;
        }
        const bool bed = x >= 2 && x <= 15;
        if (bed && y == 4)
            return 1;
        if (bed && y >= 5 && y <= 7 && (x == 2 || x == 15 || z == 2 || z == 11))
            return (x + y) % 4 == 0 ? 1 : 0;
        // The handles reach out behind, a little lower than the rim.
        if (x >= 16 && (z == 3 || z == 10) && y == 6 - (x - 16) / 3)
            return 1;
        if (x <= 2 && y < 4 && (z == 3 || z == 10) && x == 2)
            return 1;  // the stand at the front
        // The heap of flowers: a mound over the bed, blooms on its skin, leaves under them.
        if (bed && y >= 5) {
            const double h =
                8.5 + 2.2 * std::cos((x - 8.5) / 7.0 * 1.5707963) * std::cos((z - 6.5) / 5.0 * 1.5707963);
            if (y + 0.5 > h || x < 3 || x > 14 || z < 3 || z > 10)
                return -1;
            if (y + 1.5 <= h)
                return 3;
            const int pick = (x * 7 + z * 13 + y * 3) % 9;
            return pick < 3 ? 4 : pick < 5 ? 5 : pick < 7 ? 6 : 3;
        }
        return -1;
    });
}

/// A rowing boat, bow to +x: blue planks with a red stripe, a white gunwale, a wooden floor and two seats.
VoxelModel Boat() {
    const std::vector<Color32> palette = {
        Color32(62, 112, 182, 255),   // hull
        Color32(246, 242, 232, 255),  // gunwale
        Color32(212, 72, 60, 255),    // stripe
        Color32(182, 128, 76, 255),   // floor and seats
        Color32(132, 90, 52, 255),    // oar
    };
    return VoxelModel::Fill(24, 8, 14, palette, [](int x, int y, int z) {
        const double t = (x + 0.5) / 24.0;
        // Full beam amidships, a squared stern and a pointed bow.
        const double beam = t < 0.55 ? 5.4 - 1.2 * (0.55 - t) / 0.55 * (0.55 - t) / 0.55 * 2.0
                                     : 5.4 * std::sqrt(std::max(0.0, 1.0 - std::pow((t - 0.55) / 0.45, 2.0)));
        const double half = beam * (0.5 + 0.5 * std::min(1.0, y / 4.0));
        const double dz = std::abs(z + 0.5 - 7.0);
        if (y > 5 || dz > half + 0.01)
            return -1;
        const bool wall = dz > half - 1.0 || y == 0 || x == 0 || t > 0.97;
        if (wall) {
            if (y == 5)
                return 1;
            return y == 3 ? 2 : 0;
        }
        if (y == 1)
            return 3;
        if (y == 3 && (x == 6 || x == 7 || x == 14 || x == 15))
            return 3;  // the seats
        // One oar resting across the seats.
        if (y == 4 && z == 5 && x >= 4 && x <= 17)
            return 4;
        return -1;
    });
}

/// A little frog sitting up: green with darker spots, a pale belly, bulging eyes and a smile, front to -z.
VoxelModel Frog() {
    const std::vector<Color32> palette = {
        Color32(104, 184, 72, 255),   // skin
        Color32(206, 232, 144, 255),  // belly
        Color32(60, 124, 52, 255),    // spots
        Color32(250, 250, 240, 255),  // eyes
        Color32(30, 30, 36, 255),     // pupils and smile
    };
    return VoxelModel::Fill(16, 11, 15, palette, [](int x, int y, int z) {
        const double cx = x + 0.5, cy = y + 0.5, cz = z + 0.5;
        auto inside = [&](double ox, double oy, double oz, double rx, double ry, double rz) {
            const double dx = (cx - ox) / rx, dy = (cy - oy) / ry, dz = (cz - oz) / rz;
            return dx * dx + dy * dy + dz * dz <= 1.0;
        };
        // Eyes first: they stand proud of the head.
        for (double ex : {4.5, 11.5}) {
            if (inside(ex, 7.6, 4.6, 1.9, 1.9, 1.9))
                return cz < 3.8 && std::abs(cx - ex) < 1.0 && cy > 7.0 && cy < 9.0 ? 4 : 3;
        }
        const bool body = inside(8.0, 3.6, 8.6, 5.6, 3.4, 5.4) && y >= 1;
        const bool head = inside(8.0, 4.8, 5.0, 5.2, 2.8, 3.8);
        const bool hindLeg =
            y <= 2 && (inside(2.4, 1.5, 10.0, 2.2, 1.6, 3.2) || inside(13.6, 1.5, 10.0, 2.2, 1.6, 3.2));
        const bool foreFoot =
            y == 0 && (inside(4.6, 0.5, 3.6, 1.4, 1.0, 1.4) || inside(11.4, 0.5, 3.6, 1.4, 1.0, 1.4));
        if (!body && !head && !hindLeg && !foreFoot)
            return -1;
        // The smile: a line across the front of the head.
        if (head && y == 4 && cz < 2.5 && std::abs(cx - 8.0) < 3.6)
            return 4;
        if ((body || head) && y <= 3 && cz < 7.0 && std::abs(cx - 8.0) < 3.5)
            return 1;
        const bool spot = (x * 5 + y * 3 + z * 7) % 11 == 0 && y >= 4;
        return spot ? 2 : 0;
    });
}

}  // namespace

std::vector<SampleModel> SampleModels() {
    return {{"Cube4", Cube4()},       {"Checkerboard", Checkerboard()},
            {"Bowl", Bowl()},         {"House", House()},
            {"Duck", Duck()},         {"Oak", Oak()},
            {"Mushroom", Mushroom()}, {"Lantern", Lantern()},
            {"Cart", Cart()},         {"Boat", Boat()},
            {"Frog", Frog()}};
}

}  // namespace ModelGen
