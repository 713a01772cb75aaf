/*
 * Paints the scenery of three dioramas from formulas and returns it, with the sample models, as
 * one list. Each generator hands VoxelModel::Fill a grid size, a palette and a painter, which Fill
 * calls once per cell; the first test that matches decides the cell, so test order matters where
 * shapes overlap. Irregular looks come from Noise, which depends only on its arguments. Fill is
 * done with the painter before it returns, so painters can capture locals by reference.
 * DioramaModels gives each piece an id, a name and a cell size.
 */
#include "tools/modelgen/DioramaModels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "tools/modelgen/DioramaMeshBuilder.h"
#include "tools/modelgen/SampleModels.h"

namespace ModelGen {
namespace {

using ContentPack::VoxelModel;
using Engine::Color32;

/// A fixed hash of a cell: the same look on every run.
double Noise(int x, int y, int z, std::uint32_t seed) {
    // Unsigned arithmetic wraps, so the result is defined for any coordinates and seed. Equal
    // arguments give the same draw, so painters change the seed, or put a fixed number in place of
    // y, when they need a separate one.
    std::uint32_t h = seed * 0x9E3779B1u;
    // Each coordinate is mixed into the hash of those before it, so their order matters.
    for (int v : {x, y, z}) {
        h ^= static_cast<std::uint32_t>(v) + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
    }
    // The low 24 bits over 2^24 give 0 up to but not including 1, so a draw times n, cut to an
    // int, stays within 0 to n - 1.
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// With 0 passed for y this is the distance from a vertical axis, which gives discs and columns
// instead of balls.
double Length(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

/// A floating island of ground: a rounded slab whose layers shrink towards the bottom, grass on top
/// (in three shades), earth below in bands, a darker underside. `top` may paint a top cell differently
/// (a path, a plaza) or leave it out (-1 for a hole, -2 to keep the grass).
VoxelModel Island(int sx, int sz, int depth, int radius, std::uint32_t seed, std::vector<Color32> palette,
                  const std::function<int(int x, int z)>& top = {}) {
    // Palette layout: 0..2 grass, 3..4 earth, 5 underside, then whatever `top` uses.
    return VoxelModel::Fill(sx, depth, sz, std::move(palette), [&](int x, int y, int z) {
        const int fromTop = depth - 1 - y;
        // The two upper layers keep their full size. Below them the inset grows by one per layer,
        // plus 0 or 1 from noise: at fromTop = 4 it is 3 or 4. The noise ignores y, so a column
        // cut at one depth stays cut further down.
        const int shrink =
            fromTop <= 1 ? 0 : (fromTop - 1) + static_cast<int>(Noise(x, 0, z, seed + 7) * 1.6);
        // Clamping finds the nearest point of an inner rectangle, and the distance to it rounds
        // the corners. With sx = sz = 44, radius 8 and no shrink the range is 7.5 to 35.5: a cell
        // halfway along the edge x = 0 is 7.5 away and stays, the corner cell is about 10.6 away
        // and goes. std::clamp needs ordered bounds, so sx and sz must be at least 2 * (radius +
        // shrink).
        const double cx =
            std::clamp(static_cast<double>(x), radius + shrink - 0.5, sx - 0.5 - radius - shrink);
        const double cz =
            std::clamp(static_cast<double>(z), radius + shrink - 0.5, sz - 0.5 - radius - shrink);
        if (Length(x - cx, 0, z - cz) > radius)
            return -1;
        if (x < shrink || z < shrink || x >= sx - shrink || z >= sz - shrink)
            return -1;
        if (fromTop == 0) {
            if (top) {
                // A hole takes away this layer only; the earth beneath is still painted. Any other
                // negative value falls through to the grass.
                const int t = top(x, z);
                if (t == -1)
                    return -1;
                if (t >= 0)
                    return t;
            }
            // One draw splits the three shades into about 55, 30 and 15 percent.
            const double n = Noise(x, y, z, seed);
            return n < 0.55 ? 0 : n < 0.85 ? 1 : 2;
        }
        if (y == 0)
            return 5;
        // Noise adds 0 or 1, which frays the edges of the bands. In an island 5 deep, fromTop = 1
        // always gives entry 3, while 2 and 3 give either entry.
        return (fromTop + static_cast<int>(Noise(x, y, z, seed + 3) * 2.0)) % 3 == 0 ? 4 : 3;
    });
}

/// A round tree: a trunk and a lumpy canopy.
VoxelModel RoundTree(int height, int canopy, std::uint32_t seed, Color32 leaves, Color32 leavesLight,
                     Color32 bark) {
    // The width is always odd, so c falls in the middle of a cell and the trunk is three cells
    // wide: canopy 5 gives size 13, c = 6.5 and trunk columns 5, 6 and 7.
    const int size = canopy * 2 + 3;
    const double c = size / 2.0;
    return VoxelModel::Fill(
        size, height + canopy * 2, size, {bark, leaves, leavesLight}, [&](int x, int y, int z) {
            if (y < height && std::abs(x + 0.5 - c) <= 1.0 && std::abs(z + 0.5 - c) <= 1.0)
                return 0;
            // The limit compared with d varies by up to 0.75 either way from cell to cell, which
            // makes the surface lumpy; the grid's extra width leaves room for it.
            const double d = Length(x + 0.5 - c, y + 0.5 - (height + canopy * 0.9), z + 0.5 - c);
            if (d > canopy + (Noise(x, y, z, seed) - 0.5) * 1.5)
                return -1;
            // Light leaves appear only in the upper part of the crown, on about six cells in ten.
            // The separate seed keeps them unrelated to the lumps.
            return y > height + canopy && Noise(x, y, z, seed + 1) < 0.6 ? 2 : 1;
        });
}

/// A post-and-rail fence along x, `length` cells long.
VoxelModel Fence(int length, Color32 wood, Color32 woodDark) {
    return VoxelModel::Fill(length, 8, 1, {wood, woodDark}, [&](int x, int y, int) {
        // The last column is a post whatever the length, so the rails never end loose. At length
        // 43 the regular spacing already puts a post there, at x = 42.
        const bool post = x % 6 == 0 || x == length - 1;
        if (post)
            return y < 8 ? 1 : -1;
        return y == 3 || y == 6 ? 0 : -1;
    });
}

/// A few boulders side by side.
VoxelModel Rocks(std::uint32_t seed) {
    const std::vector<Color32> palette = {Color32(128, 128, 132, 255), Color32(152, 150, 150, 255),
                                          Color32(104, 106, 112, 255), Color32(96, 140, 70, 255)};
    struct Stone {
        double x, z, r;
    };
    const Stone stones[] = {{5, 5, 4.2}, {11, 4, 3.0}, {8, 10, 2.4}};
    return VoxelModel::Fill(16, 8, 15, palette, [&](int x, int y, int z) {
        // Where stones overlap, the first one in the list colours the cell.
        for (const Stone& s : stones) {
            // The centre lies at ground level and height counts 1.4 times, so each stone is a
            // flattened dome: radius 4.2 reaches about 3 cells up.
            const double d = Length(x + 0.5 - s.x, (y + 0.5) * 1.4, z + 0.5 - s.z);
            if (d <= s.r + (Noise(x, y, z, seed) - 0.5)) {
                const double n = Noise(x, y, z, seed + 9);
                // Moss takes the lowest draws, so it replaces part of shade 0 and leaves the
                // shares of the other two alone.
                if (y >= 2 && n < 0.12)
                    return 3;  // moss
                return n < 0.5 ? 0 : n < 0.8 ? 1 : 2;
            }
        }
        return -1;
    });
}

/// Flowers scattered over an area: stems and coloured heads, in patches.
VoxelModel Flowers(int sx, int sz, std::uint32_t seed, std::vector<Color32> heads,
                   const std::function<bool(int x, int z)>& where) {
    std::vector<Color32> palette = {Color32(70, 140, 60, 255)};
    palette.insert(palette.end(), heads.begin(), heads.end());
    return VoxelModel::Fill(sx, 3, sz, palette, [&](int x, int y, int z) {
        // The draw ignores y, so a column is kept or dropped as a whole and no head floats without
        // its stem. About 22 percent of the allowed columns grow a flower.
        if (!where(x, z) || Noise(x, 0, z, seed) > 0.22)
            return -1;
        // A flower is 2 or 3 cells tall, and its top cell is the head.
        const int tall = 2 + (Noise(x, 1, z, seed) < 0.4 ? 1 : 0);
        if (y >= tall)
            return -1;
        if (y < tall - 1)
            return 0;
        // Entry 0 is the stem, so four heads give 1 to 4. heads must not be empty, or entry 1
        // would lie beyond the palette.
        return 1 + static_cast<int>(Noise(x, 2, z, seed) * static_cast<double>(heads.size()));
    });
}

/// A picnic blanket: red and cream checks.
VoxelModel Blanket() {
    // Integer division makes squares of 4 cells: (5, 2) gives 1 + 0, which is cream, and (5, 6)
    // gives 1 + 1, which is red again.
    return VoxelModel::Fill(24, 1, 20, {Color32(206, 60, 58, 255), Color32(248, 236, 214, 255)},
                            [](int x, int, int z) { return ((x / 4) + (z / 4)) % 2; });
}

/// A wicker basket with a handle.
VoxelModel Basket() {
    return VoxelModel::Fill(8, 8, 6, {Color32(170, 118, 60, 255), Color32(140, 92, 44, 255)},
                            [](int x, int y, int z) {
                                // The lower four layers are solid; the weave alternates in x and y
                                // and runs straight through in z.
                                if (y < 4)
                                    return (x + y) % 2;
                                if ((x == 1 || x == 6) && y < 6 && z == 2)
                                    return 1;
                                if (y == 6 && x >= 1 && x <= 6 && z == 2)
                                    return 1;
                                // Only y = 4 can still pass here, so a rim one cell thick stands
                                // round an open middle and the basket looks hollow.
                                return y < 5 && (x == 0 || x == 7 || z == 0 || z == 5) ? 0 : -1;
                            });
}

/// Stepping stones along a gentle curve.
VoxelModel SteppingStones(std::uint32_t seed) {
    return VoxelModel::Fill(40, 1, 16, {Color32(176, 170, 160, 255), Color32(150, 146, 138, 255)},
                            [&](int x, int, int z) {
                                for (int k = 0; k < 7; ++k) {
                                    // Centres lie 5.6 apart in x against a radius of 2.1, so the
                                    // stones never touch. The last centre, 36.6, still leaves its
                                    // stone inside the 40 cells.
                                    const double sx = 3.0 + k * 5.6;
                                    const double sz = 8.0 + std::sin(k * 0.9) * 4.0;
                                    if (Length(x + 0.5 - sx, 0, z + 0.5 - sz) <= 2.1)
                                        return Noise(x, 0, z, seed) < 0.7 ? 0 : 1;
                                }
                                return -1;
                            });
}

/// Balloons on strings, tied low.
VoxelModel Balloons() {
    const std::vector<Color32> palette = {Color32(230, 230, 230, 255), Color32(232, 70, 80, 255),
                                          Color32(250, 200, 60, 255), Color32(80, 150, 230, 255)};
    struct Balloon {
        double x, y, z;
        int colour;
    };
    const Balloon balloons[] = {{4, 22, 4, 1}, {9, 25, 5, 2}, {6, 27, 9, 3}};
    return VoxelModel::Fill(14, 31, 14, palette, [&](int x, int y, int z) {
        for (const Balloon& b : balloons) {
            // Dividing the height by 1.2 stretches the ball to 3.6 cells up and down against 3
            // sideways.
            if (Length(x + 0.5 - b.x, (y + 0.5 - b.y) / 1.2, z + 0.5 - b.z) <= 3.0)
                return b.colour;
        }
        // The strings run from the balloons down to one knot.
        for (const Balloon& b : balloons) {
            if (y < b.y - 3) {
                // t is 0 at the ground, where the strings meet at (7, 7), and nears 1 under the
                // balloon. For the first balloon t is 10 / 19 at y = 10, which puts its string at
                // x of about 5.4. b.y is a double, so the division keeps its fraction.
                const double t = y / (b.y - 3);
                if (std::abs(x + 0.5 - (7 + (b.x - 7) * t)) < 0.6 &&
                    std::abs(z + 0.5 - (7 + (b.z - 7) * t)) < 0.6)
                    return 0;
            }
        }
        return -1;
    });
}

/// A plain cottage: walls, a door, two windows and a pitched roof along x.
VoxelModel Cottage(Color32 walls, Color32 roof) {
    const std::vector<Color32> palette = {walls, roof, Color32(110, 72, 44, 255), Color32(150, 200, 228, 255),
                                          Color32(120, 120, 124, 255)};
    return VoxelModel::Fill(16, 15, 14, palette, [&](int x, int y, int z) {
        const int x0 = 2, x1 = 13, z0 = 2, z1 = 11;
        if (y == 0 && x >= x0 - 1 && x <= x1 + 1 && z >= z0 - 1 && z <= z1 + 1)
            return 4;
        const bool wallX = (x == x0 || x == x1) && z >= z0 && z <= z1;
        const bool wallZ = (z == z0 || z == z1) && x >= x0 && x <= x1;
        if (y >= 1 && y <= 7 && (wallX || wallZ)) {
            // Door and windows are tested before the plain wall colour. They recolour cells of the
            // front wall, z = 2, and leave no openings.
            if (z == z0 && x >= 6 && x <= 8 && y <= 5)
                return 2;
            if (z == z0 && (x == 3 || x == 4 || x == 10 || x == 11) && y >= 3 && y <= 5)
                return 3;
            return 0;
        }
        const int rise = y - 8;
        const int centre = (z0 + z1) / 2;
        if (rise >= 0 && x >= x0 - 1 && x <= x1 + 1) {
            // The walls are 10 cells deep, so the middle falls between z = 6 and 7, and centre + 1
            // mirrors centre. half runs from 6 down to 0: the eaves lie at z = 0 and 13 for y = 8,
            // and the slopes meet at 6 and 7 for y = 14, the top layer.
            const int half = (z1 - z0) / 2 + 2 - rise;
            if (half >= 0 && (z == centre - half || z == centre + 1 + half))
                return 1;
            // This closes the gable ends with wall between the two slopes; without it the roof
            // would be open at both ends.
            if (half >= 0 && (x == x0 || x == x1) && z > centre - half && z < centre + 1 + half)
                return 0;
        }
        return -1;
    });
}

/// A stone well with a little roof.
VoxelModel Well() {
    const std::vector<Color32> palette = {Color32(150, 148, 144, 255), Color32(120, 118, 116, 255),
                                          Color32(60, 90, 140, 255), Color32(110, 72, 44, 255),
                                          Color32(168, 52, 44, 255)};
    return VoxelModel::Fill(13, 18, 13, palette, [](int x, int y, int z) {
        // The centre is cell 6 of 13, so plain cell numbers are symmetric about it and no
        // half-cell shift is needed.
        const double d = Length(x - 6.0, 0, z - 6.0);
        if (y < 5 && d <= 5.5 && d >= 3.6)
            return (x + y + z) % 3 == 0 ? 1 : 0;
        if (y == 2 && d < 3.6)
            return 2;  // water
        // The posts are 5 cells from the centre, inside the ring's 3.6 to 5.5, so they stand on
        // the wall.
        if (y >= 5 && y < 13 && (x == 1 || x == 11) && z == 6)
            return 3;
        if (y >= 13 && y < 17) {
            const int half = 16 - y;
            // Each slope is two cells deep per layer: z = 1, 2, 10 and 11 at y = 13, then 2, 3, 9
            // and 10 at y = 14. The shared cell keeps the slopes closed, and y = 16 is filled
            // right across as the ridge.
            if (z >= 6 - half - 2 && z <= 6 + half + 2 && (std::abs(z - 6) >= half + 1 || y == 16) &&
                x >= 0 && x <= 12)
                return 4;
        }
        return -1;
    });
}

/// A lamp post with a warm lantern.
VoxelModel Lamp() {
    return VoxelModel::Fill(
        5, 24, 5, {Color32(50, 52, 60, 255), Color32(255, 214, 120, 255)}, [](int x, int y, int z) {
            if (y < 2)
                return std::abs(x - 2) <= 1 && std::abs(z - 2) <= 1 ? 0 : -1;
            if (y < 18)
                return x == 2 && z == 2 ? 0 : -1;
            // Dark plates at y = 18 and 21 hold the two lit layers between them.
            if (y < 22)
                return std::abs(x - 2) <= 1 && std::abs(z - 2) <= 1 ? (y == 18 || y == 21 ? 0 : 1) : -1;
            return x == 2 && z == 2 && y == 22 ? 0 : -1;
        });
}

/// A clipped hedge, `length` cells along x.
VoxelModel Hedge(int length, std::uint32_t seed) {
    return VoxelModel::Fill(length, 6, 4, {Color32(56, 120, 52, 255), Color32(80, 146, 64, 255)},
                            [&](int x, int y, int z) {
                                (void)z;
                                // Gaps in the top layer alone make the outline ragged while the
                                // sides stay closed.
                                if (y == 5 && Noise(x, y, z, seed) < 0.3)
                                    return -1;
                                // seed + 1 keeps the shades independent of the gaps. With the same
                                // seed, the cells left in the top layer would never draw below 0.3
                                // here.
                                return Noise(x, y, z, seed + 1) < 0.7 ? 0 : 1;
                            });
}

/// A garden bench facing -z.
VoxelModel Bench() {
    return VoxelModel::Fill(14, 8, 5, {Color32(150, 96, 52, 255), Color32(60, 60, 66, 255)},
                            [](int x, int y, int z) {
                                if ((x == 1 || x == 12) && y < 3 && (z == 0 || z == 3))
                                    return 1;
                                if (y == 3 && z <= 3)
                                    return 0;
                                // The slats at y = 4, 6 and 7 are tested before the back posts, so
                                // the posts show only beneath them and through the gap at y = 5.
                                if (z == 4 && y >= 4 && y <= 7 && y != 5)
                                    return 0;
                                if (z == 4 && (x == 1 || x == 12) && y < 8)
                                    return 1;
                                return -1;
                            });
}

/// A string of triangular flags between two posts' heights, along x.
VoxelModel Bunting() {
    const std::vector<Color32> palette = {Color32(240, 240, 230, 255), Color32(232, 70, 80, 255),
                                          Color32(250, 200, 60, 255), Color32(80, 150, 230, 255),
                                          Color32(110, 190, 110, 255)};
    const int length = 56;
    return VoxelModel::Fill(length, 12, 1, palette, [&](int x, int y, int) {
        // The line hangs from y = 11 at both ends, x = 0 and 55, to about 7 in the middle.
        const double sag = 11.0 - 4.0 * std::sin(3.14159265 * x / (length - 1));
        const int line = static_cast<int>(std::lround(sag));
        if (y == line)
            return 0;
        // The flag's number cycles through entries 1 to 4, since entry 0 is the string.
        const int flag = x / 6;
        const int inFlag = x % 6;
        if (inFlag == 0 || inFlag == 5)
            return -1;
        // drop counts from this column's own line, so the flags follow the sag. Integer division
        // gives halfWidth 2, 1, 1 and 0 for drops 1 to 4: three rows of four cells, then the
        // middle two as the tip.
        const int drop = line - y;
        const int halfWidth = 2 - drop / 2;
        if (drop > 0 && drop <= 4 && std::abs(inFlag - 2.5) <= halfWidth + 0.5)
            return 1 + flag % 4;
        return -1;
    });
}

/// A pond's water surface with ripples, inside an irregular shore line.
VoxelModel Pond(int sx, int sz, std::uint32_t seed, const std::function<bool(int x, int z)>& inside) {
    return VoxelModel::Fill(
        sx, 1, sz, {Color32(70, 140, 200, 255), Color32(96, 168, 222, 255), Color32(150, 206, 236, 255)},
        [&](int x, int, int z) {
            // The outline is the caller's test alone; the seed affects only the ripples.
            if (!inside(x, z))
                return -1;
            const double n = Noise(x, 0, z, seed);
            return n < 0.75 ? 0 : n < 0.95 ? 1 : 2;
        });
}

/// Reeds in clumps: stalks with brown heads.
VoxelModel Reeds(std::uint32_t seed) {
    return VoxelModel::Fill(12, 14, 12, {Color32(96, 150, 64, 255), Color32(120, 84, 50, 255)},
                            [&](int x, int y, int z) {
                                const double d = Length(x - 6.0, 0, z - 6.0);
                                // The draw ignores y, so about a third of the columns in the
                                // circle become whole stalks.
                                if (d > 5.5 || Noise(x, 0, z, seed) > 0.35)
                                    return -1;
                                // Heights run from 7 to 13, which fits under the grid's 14 layers.
                                const int tall = 7 + static_cast<int>(Noise(x, 1, z, seed) * 7.0);
                                if (y >= tall)
                                    return -1;
                                // The draw is made per stalk, so both cells of a head turn brown
                                // together.
                                return y >= tall - 2 && Noise(x, 2, z, seed) < 0.5 ? 1 : 0;
                            });
}

/// Lily pads with a few pink flowers, on the water.
VoxelModel LilyPads(std::uint32_t seed) {
    struct Pad {
        double x, z, r;
        bool flower;
    };
    const Pad pads[] = {{4, 4, 3.0, true}, {12, 6, 2.4, false}, {7, 12, 2.8, true}, {15, 14, 2.0, false}};
    return VoxelModel::Fill(
        19, 2, 18, {Color32(70, 150, 70, 255), Color32(100, 176, 84, 255), Color32(240, 150, 190, 255)},
        [&](int x, int y, int z) {
            for (const Pad& p : pads) {
                const double d = Length(x + 0.5 - p.x, 0, z + 0.5 - p.z);
                // The excluded strip is a notch from the centre towards +x: for the pad at (4, 4)
                // it takes rows z = 3 and 4 from x = 4 on.
                if (y == 0 && d <= p.r && !(x + 0.5 > p.x && std::abs(z + 0.5 - p.z) < 0.6))
                    return Noise(x, 0, z, seed) < 0.7 ? 0 : 1;
                // Around a whole-number centre this radius covers 2 x 2 cells, each about 0.71
                // away.
                if (y == 1 && p.flower && d <= 0.9)
                    return 2;
            }
            return -1;
        });
}

/// A wooden jetty along z, on posts.
VoxelModel Jetty() {
    return VoxelModel::Fill(8, 6, 30, {Color32(156, 110, 66, 255), Color32(120, 82, 48, 255)},
                            [](int x, int y, int z) {
                                if (y == 5)
                                    return z % 3 == 0 ? 1 : 0;
                                // Pairs of posts stand at z = 1, 9, 17 and 25 and end right under
                                // the deck.
                                if ((x == 0 || x == 7) && (z % 8 == 1) && y < 5)
                                    return 1;
                                return -1;
                            });
}

/// Red-capped mushrooms with white spots.
VoxelModel Mushrooms(std::uint32_t seed) {
    struct Cap {
        double x, z, r;
        int h;
    };
    const Cap caps[] = {{3, 3, 2.6, 4}, {8, 5, 2.0, 3}, {5, 8, 1.6, 2}};
    return VoxelModel::Fill(11, 7, 11, {Color32(240, 232, 214, 255), Color32(214, 52, 48, 255)},
                            [&](int x, int y, int z) {
                                for (const Cap& c : caps) {
                                    const double d = Length(x + 0.5 - c.x, 0, z + 0.5 - c.z);
                                    if (y < c.h && d <= 0.8)
                                        return 0;
                                    // The cap has two layers, the upper 0.9 narrower: radius 2.6,
                                    // then 1.7 for the first mushroom. Its white spots reuse the
                                    // stalk's entry 0.
                                    if (y >= c.h && y <= c.h + 1 && d <= c.r - (y - c.h) * 0.9)
                                        return Noise(x, y, z, seed) < 0.18 ? 0 : 1;
                                }
                                return -1;
                            });
}

/// A willow: a leaning trunk and long hanging fronds.
VoxelModel Willow(std::uint32_t seed) {
    const std::vector<Color32> palette = {Color32(104, 80, 56, 255), Color32(120, 170, 80, 255),
                                          Color32(150, 196, 96, 255)};
    return VoxelModel::Fill(31, 40, 31, palette, [&](int x, int y, int z) {
        // The axis drifts 0.06 cells per layer while the radius shrinks by 0.03: at y = 23 the
        // trunk has moved about 1.4 cells towards +x and its radius is about 1.3.
        const double cx = 15.0 + y * 0.06, cz = 15.0;
        if (y < 24 && Length(x + 0.5 - cx, 0, z + 0.5 - cz) <= 2.0 - y * 0.03)
            return 0;
        const double dx = x + 0.5 - 15.5, dz = z + 0.5 - 15.0;
        const double r = Length(dx, 0, dz);
        // A quarter of a cosine wave makes the dome: 34 high at the centre and 26 at r = 14, where
        // min stops the angle.
        const double crown = 26.0 + 8.0 * std::cos(std::min(r / 14.0, 1.0) * 1.5707963);
        // The crown, and fronds hanging from its rim.
        if (r <= 14.0 && y >= crown - 4.0 && y <= crown && Noise(x, y, z, seed) < 0.85)
            return Noise(x, y, z, seed + 1) < 0.5 ? 1 : 2;
        // Both draws ignore y, so a frond is one unbroken strand from the crown's underside to a
        // lower end between y = 7 and 16. About 30 percent of the columns in the rim have one.
        if (r >= 8.0 && r <= 14.0 && y < crown - 4.0 && y > 6 + Noise(x, 0, z, seed + 2) * 10.0 &&
            Noise(x, 0, z, seed + 3) < 0.3)
            return 1;
        return -1;
    });
}

/// A sign post reading nothing, only pointing the way.
VoxelModel Sign() {
    return VoxelModel::Fill(
        9, 12, 2, {Color32(120, 82, 48, 255), Color32(196, 150, 96, 255)}, [](int x, int y, int z) {
            if (x == 4 && z == 0 && y < 11)
                return 0;
            // The board lies beside the post, in the other z layer. Leaving out its two corners at
            // x = 8 makes that end point towards +x.
            if (z == 1 && y >= 7 && y <= 10 && x >= 1 && x <= 8 && !(x == 8 && (y == 7 || y == 10)))
                return 1;
            return -1;
        });
}

// The order follows Island's palette layout, entries 0 to 5. Island takes the palette by value, so
// this one stays whole.
const std::vector<Color32> MeadowGround = {
    Color32(104, 170, 72, 255), Color32(120, 186, 80, 255), Color32(92, 156, 64, 255),
    Color32(134, 96, 60, 255),  Color32(112, 78, 50, 255),  Color32(84, 60, 44, 255),
};

// Returns a copy of the first sample with exactly this name. An unknown name gives a model of size
// 0 without cells and no error, so a misspelt name shows up only as an empty piece.
VoxelModel SampleModelNamed(const std::string& name) {
    for (const auto& sample : SampleModels()) {
        if (sample.name == name)
            return sample.model;
    }
    return VoxelModel();
}

}  // namespace

// Names repeat across ids, as each scene has its own Ground, so a piece is identified by id and
// name together.
std::vector<DioramaModel> DioramaModels() {
    std::vector<DioramaModel> out;
    auto add = [&out](int id, std::string name, VoxelModel model, float unit) {
        out.push_back({id, std::move(name), std::move(model), unit});
    };
    // The colouring objects, as the diorama shows them finished. The oak is big: halved, it keeps its
    // shape at a sixth of the mesh.
    const std::pair<int, const char*> objects[] = {
        {100033, "Cube4"},   {100033, "Mushroom"}, {100034, "House"}, {100034, "Checkerboard"},
        {100034, "Lantern"}, {100034, "Cart"},     {100035, "Duck"},  {100035, "Bowl"},
        {100035, "Boat"},    {100035, "Frog"}};
    for (const auto& [id, name] : objects)
        add(id, name, SampleModelNamed(name), 0.1f);
    // Halving the grid while doubling the unit from 0.1 to 0.2 keeps the oak at about its full
    // size in the world.
    add(100033, "Oak", DioramaMeshBuilder::Downsample(SampleModelNamed("Oak"), 2), 0.2f);

    // The meadow: a picnic under the oak.
    add(100033, "Ground", Island(44, 44, 5, 8, 33, MeadowGround), 0.25f);
    add(100033, "Path", SteppingStones(331), 0.1f);
    add(100033, "Blanket", Blanket(), 0.1f);
    add(100033, "Basket", Basket(), 0.1f);
    add(100033, "Fence", Fence(43, Color32(196, 150, 96, 255), Color32(160, 116, 70, 255)), 0.1f);
    add(100033, "Rocks", Rocks(332), 0.125f);
    // With a height of 1 the bark is a single layer, which turns the tree into a bush.
    add(100033, "Bush",
        RoundTree(1, 5, 333, Color32(70, 138, 60, 255), Color32(98, 164, 72, 255), Color32(96, 64, 40, 255)),
        0.125f);
    add(100033, "Flowers",
        Flowers(90, 90, 334,
                {Color32(250, 244, 240, 255), Color32(250, 210, 60, 255), Color32(230, 110, 160, 255),
                 Color32(150, 120, 230, 255)},
                [](int x, int z) {
                    // The patches are measured in the flower grid's own cells: at unit 0.1 the
                    // first one, radius 12, is 1.2 units in radius.
                    const double d1 = Length(x - 20.0, 0, z - 68.0), d2 = Length(x - 74.0, 0, z - 20.0),
                                 d3 = Length(x - 70.0, 0, z - 70.0);
                    return d1 < 12.0 || d2 < 10.0 || d3 < 9.0;
                }),
        0.1f);
    add(100033, "Balloons", Balloons(), 0.1f);

    // The village square: a checkered plaza before the house.
    add(100034, "Ground",
        Island(48, 48, 5, 7, 34,
               {Color32(108, 168, 76, 255), Color32(122, 182, 84, 255), Color32(96, 156, 70, 255),
                Color32(136, 104, 70, 255), Color32(114, 84, 58, 255), Color32(86, 66, 50, 255),
                Color32(176, 168, 152, 255), Color32(156, 148, 134, 255)},
               [](int x, int z) {
                   // A cobbled street from the front edge to the plaza and round it.
                   const bool street =
                       (x >= 20 && x <= 27 && z < 16) ||
                       (z >= 12 && z <= 37 && x >= 10 && x <= 37 && !(x > 13 && x < 34 && z > 15 && z < 34));
                   // The street is a strip at x = 20 to 27 that runs into a ring four cells wide
                   // round a block of 20 x 18 cells. -2 lets Island put grass inside the ring and
                   // beyond it.
                   if (!street)
                       return -2;
                   // Entries 6 and 7 are the cobbles, after the six that Island uses itself.
                   return Noise(x, 0, z, 341) < 0.6 ? 6 : 7;
               }),
        0.25f);
    add(100034, "Cottage", Cottage(Color32(236, 222, 196, 255), Color32(70, 110, 160, 255)), 0.1f);
    add(100034, "Well", Well(), 0.1f);
    add(100034, "Lamps", Lamp(), 0.1f);
    add(100034, "Hedges", Hedge(30, 342), 0.1f);
    add(100034, "Trees",
        RoundTree(6, 6, 343, Color32(76, 140, 64, 255), Color32(110, 170, 80, 255),
                  Color32(100, 70, 44, 255)),
        0.125f);
    add(100034, "Bench", Bench(), 0.1f);
    add(100034, "Bunting", Bunting(), 0.1f);

    // The duck pond: water in the middle, reeds, lilies and a jetty.
    const auto inPond = [](int x, int z) {
        const double dx = (x - 24.0) / 15.0, dz = (z - 25.0) / 13.0;
        // Noise moves the ellipse's limit between 0.925 and 1.075, which frays the shore. The
        // fixed seed gives a cell the same answer on each call, and Ground and Pond rely on that
        // to agree.
        return dx * dx + dz * dz <= 1.0 + (Noise(x, 0, z, 351) - 0.5) * 0.15;
    };
    add(100035, "Ground",
        Island(48, 48, 5, 9, 35,
               {Color32(112, 172, 80, 255), Color32(128, 186, 88, 255), Color32(100, 160, 74, 255),
                Color32(140, 104, 68, 255), Color32(118, 86, 56, 255), Color32(88, 66, 48, 255),
                Color32(226, 206, 150, 255)},
               [&](int x, int z) {
                   // The cells removed here are the ones Pond fills: both use inPond on a 48 x 48
                   // grid at unit 0.25. Island's lower layers remain as the bed.
                   if (inPond(x, z))
                       return -1;
                   // The half-axes are two cells longer than the water's. The frayed water reaches
                   // at most about 15.6 cells from the centre in x, short of the sand's 17.
                   const double dx = (x - 24.0) / 17.0, dz = (z - 25.0) / 15.0;
                   return dx * dx + dz * dz <= 1.0 ? 6 : -2;  // a sandy shore round the water
               }),
        0.25f);
    add(100035, "Pond", Pond(48, 48, 352, inPond), 0.25f);
    add(100035, "Reeds", Reeds(353), 0.1f);
    add(100035, "LilyPads", LilyPads(354), 0.1f);
    add(100035, "Jetty", Jetty(), 0.1f);
    add(100035, "Willow", Willow(355), 0.125f);
    add(100035, "Mushrooms", Mushrooms(356), 0.1f);
    add(100035, "Sign", Sign(), 0.1f);
    // Unlike the oak's, the unit stays at 0.1, so a third of the cells along each axis makes a
    // duck of about a third of the size.
    add(100035, "Duckling", DioramaMeshBuilder::Downsample(SampleModelNamed("Duck"), 3), 0.1f);
    return out;
}

}  // namespace ModelGen
