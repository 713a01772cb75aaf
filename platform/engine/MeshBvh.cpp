#include "platform/engine/MeshBvh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/engine/Mesh.h"

namespace Engine {
namespace {

constexpr std::uint32_t LeafSize = 4;

std::uint32_t SpreadBits10(std::uint32_t v) {
    v &= 0x3FF;
    v = (v | (v << 16)) & 0x030000FF;
    v = (v | (v << 8)) & 0x0300F00F;
    v = (v | (v << 4)) & 0x030C30C3;
    v = (v | (v << 2)) & 0x09249249;
    return v;
}

/// A primitive with its Morton code, as the build sorts them.
struct Item {
    std::uint32_t code;
    MeshBvh::Prim prim;
};

/// A node of the binary tree the build makes first.
struct BinaryNode {
    Vector3 lo, hi;
    std::uint32_t leftOrFirst = 0;  ///< first child (the second follows it), or first primitive of a leaf
    std::uint32_t count = 0;        ///< primitives of a leaf; 0 for an inner node
};

/// Working arrays of the build, kept between builds: a model sets up many chunk colliders in a row, and
/// fresh memory for each would cost more in page faults than the build itself.
struct BuildScratch {
    std::vector<Item> items, sorted;
    std::vector<std::uint32_t> codes;
    std::vector<BinaryNode> binary;
};
thread_local BuildScratch scratch;

// Plain comparisons: std::fmin and std::fmax are calls, and NaN handling is not wanted here.
Vector3 Lo(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
Vector3 Hi(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
float HalfArea(const BinaryNode& n) {
    const Vector3 e = n.hi - n.lo;
    return e.x * e.y + e.y * e.z + e.z * e.x;
}

/// Sorts by code, 10 bits a pass (codes have 30); stable, so equal codes keep the mesh's order.
void RadixSortByCode(std::vector<Item>& items, std::vector<Item>& buffer) {
    buffer.resize(items.size());
    for (int shift = 0; shift < 30; shift += 10) {
        std::array<std::uint32_t, 1025> offsets{};
        for (const Item& it : items)
            ++offsets[((it.code >> shift) & 0x3FF) + 1];
        if (std::find(offsets.begin() + 1, offsets.end(), static_cast<std::uint32_t>(items.size())) !=
            offsets.end())
            continue;  // one bucket holds everything: this pass would not move anything
        for (int b = 0; b < 1024; ++b)
            offsets[b + 1] += offsets[b];
        for (const Item& it : items)
            buffer[offsets[(it.code >> shift) & 0x3FF]++] = it;
        items.swap(buffer);
    }
}

/// Where the sorted range splits: the last index sharing the range's highest differing code bit with its
/// first code, or the middle when every code is equal.
std::uint32_t FindSplit(const std::vector<std::uint32_t>& codes, std::uint32_t first, std::uint32_t last) {
    const std::uint32_t a = codes[first], b = codes[last];
    if (a == b)
        return (first + last) / 2;
    const int common = std::countl_zero(a ^ b);
    std::uint32_t split = first;
    std::uint32_t step = last - first;
    do {
        step = (step + 1) >> 1;
        const std::uint32_t next = split + step;
        if (next < last && std::countl_zero(a ^ codes[next]) > common)
            split = next;
    } while (step > 1);
    return split;
}

// Components by axis number (0 x, 1 y, 2 z). Not `(&v.x)[axis]`: indexing past a member is undefined, and the
// optimiser does drop such stores once it knows the axis.
float Get(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
void Set(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

/// The box of a primitive.
void PrimBounds(const MeshBvh::Prim& p, Vector3& lo, Vector3& hi) {
    if (!p.IsRect()) {
        lo = Lo(Lo(p.v[0], p.v[1]), p.v[2]);
        hi = Hi(Hi(p.v[0], p.v[1]), p.v[2]);
        return;
    }
    const int k = p.Axis(), u = (k + 1) % 3, v = (k + 2) % 3;
    Set(lo, k, p.v[0].x);
    Set(hi, k, p.v[0].x);
    Set(lo, u, p.v[0].y);
    Set(lo, v, p.v[0].z);
    Set(hi, u, p.v[1].x);
    Set(hi, v, p.v[1].y);
}

void BuildBinary(std::vector<BinaryNode>& nodes, const std::vector<MeshBvh::Prim>& prims,
                 const std::vector<std::uint32_t>& codes, std::uint32_t nodeIndex, std::uint32_t first,
                 std::uint32_t last) {
    if (last - first + 1 <= LeafSize) {
        Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
        for (std::uint32_t i = first; i <= last; ++i) {
            Vector3 plo, phi;
            PrimBounds(prims[i], plo, phi);
            lo = Lo(lo, plo);
            hi = Hi(hi, phi);
        }
        nodes[nodeIndex] = {lo, hi, first, last - first + 1};
        return;
    }
    const std::uint32_t split = FindSplit(codes, first, last);
    const auto left = static_cast<std::uint32_t>(nodes.size());
    nodes.emplace_back();
    nodes.emplace_back();
    BuildBinary(nodes, prims, codes, left, first, split);
    BuildBinary(nodes, prims, codes, left + 1, split + 1, last);
    nodes[nodeIndex] = {Lo(nodes[left].lo, nodes[left + 1].lo), Hi(nodes[left].hi, nodes[left + 1].hi), left,
                        0};
}

/// Makes the four-wide node of a binary inner node: its children, opened up (largest box first) until
/// there are four; returns the new node's index.
std::uint32_t Collapse(std::vector<MeshBvh::Node>& out, const std::vector<BinaryNode>& binary,
                       std::uint32_t from) {
    std::array<std::uint32_t, 4> kids{binary[from].leftOrFirst, binary[from].leftOrFirst + 1, 0, 0};
    int n = 2;
    while (n < 4) {
        int open = -1;
        for (int i = 0; i < n; ++i) {
            if (binary[kids[i]].count == 0 &&
                (open < 0 || HalfArea(binary[kids[i]]) > HalfArea(binary[kids[open]])))
                open = i;
        }
        if (open < 0)
            break;
        const std::uint32_t inner = kids[open];
        kids[open] = binary[inner].leftOrFirst;
        kids[n++] = binary[inner].leftOrFirst + 1;
    }
    const auto index = static_cast<std::uint32_t>(out.size());
    out.emplace_back();
    for (int i = 0; i < 4; ++i) {
        MeshBvh::Node& node = out[index];
        if (i >= n) {
            for (int a = 0; a < 3; ++a) {
                node.lo[a][i] = INFINITY;
                node.hi[a][i] = -INFINITY;
            }
            node.child[i] = 0;
            node.count[i] = MeshBvh::EmptySlot;
            continue;
        }
        const BinaryNode& b = binary[kids[i]];
        node.lo[0][i] = b.lo.x;
        node.lo[1][i] = b.lo.y;
        node.lo[2][i] = b.lo.z;
        node.hi[0][i] = b.hi.x;
        node.hi[1][i] = b.hi.y;
        node.hi[2][i] = b.hi.z;
        node.count[i] = b.count;
        node.child[i] = b.count ? b.leftOrFirst : 0;
        if (!b.count) {
            const std::uint32_t child = Collapse(out, binary, kids[i]);  // may move `out`
            out[index].child[i] = child;
        }
    }
    return index;
}

/// Two triangles as one axis-aligned rectangle, when that is what they are: they share two vertices, which
/// are opposite corners of a rectangle flat across one axis whose other two corners are the triangles' third
/// vertices, and both face the same way. `i1` and `i2` are their vertex indices, `first` the first one's
/// triangle index.
bool AsRectangle(const std::vector<Vector3>& vertices, const std::uint32_t i1[3], const std::uint32_t i2[3],
                 std::uint32_t first, MeshBvh::Prim& out) {
    int lone1 = -1, lone2 = -1, shared = 0;
    for (int i = 0; i < 3; ++i) {
        const bool inOther = i1[i] == i2[0] || i1[i] == i2[1] || i1[i] == i2[2];
        shared += inOther;
        if (!inOther)
            lone1 = i;
        if (i2[i] != i1[0] && i2[i] != i1[1] && i2[i] != i1[2])
            lone2 = i;
    }
    if (shared != 2 || lone1 < 0 || lone2 < 0)
        return false;
    const Vector3& b = vertices[i1[lone1]];
    const Vector3& d = vertices[i2[lone2]];
    const Vector3& a = vertices[i1[(lone1 + 1) % 3]];
    const Vector3& c = vertices[i1[(lone1 + 2) % 3]];
    int k = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float ca = Get(a, axis);
        if (ca == Get(b, axis) && ca == Get(c, axis) && ca == Get(d, axis)) {
            k = axis;
            break;
        }
    }
    if (k < 0)
        return false;
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    const float au = Get(a, u), av = Get(a, v), cu = Get(c, u), cv = Get(c, v);
    const float bu = Get(b, u), bv = Get(b, v), du = Get(d, u), dv = Get(d, v);
    // a and c opposite; b and d the two other corners.
    if (au == cu || av == cv)
        return false;
    const bool bFirst = bu == au && bv == cv && du == cu && dv == av;
    const bool bSecond = bu == cu && bv == av && du == au && dv == cv;
    if (!bFirst && !bSecond)
        return false;
    const Vector3& p0 = vertices[i1[0]];
    const Vector3& q0 = vertices[i2[0]];
    const Vector3 c1 = Vector3::Cross(vertices[i1[1]] - p0, vertices[i1[2]] - p0);
    const Vector3 c2 = Vector3::Cross(vertices[i2[1]] - q0, vertices[i2[2]] - q0);
    const float n1 = Get(c1, k), n2 = Get(c2, k);
    if (!((n1 > 0 && n2 > 0) || (n1 < 0 && n2 < 0)))
        return false;
    const float loU = std::min(au, cu), hiU = std::max(au, cu), loV = std::min(av, cv),
                hiV = std::max(av, cv);
    // The diagonal is a to c. "Below" it is the side of larger u and smaller v; the first triangle is on
    // b's side.
    const bool mainDiagonal = (au == loU) == (av == loV);
    const bool firstBelow = mainDiagonal ? bu == hiU : bu == loU;
    out.v[0] = Vector3(Get(a, k), loU, loV);
    out.v[1] = Vector3(hiU, hiV, 0.0f);
    out.v[2] = Vector3::Zero();
    out.bits = MeshBvh::Prim::RectBit | (static_cast<std::uint32_t>(k) << 29) | (n1 > 0 ? 1u << 28 : 0u) |
               (mainDiagonal ? 1u << 27 : 0u) | (firstBelow ? 1u << 26 : 0u) | first;
    return true;
}

struct Double3 {
    double c[3];
    static Double3 Of(const Vector3& v) { return {{v.x, v.y, v.z}}; }
    Double3 operator-(const Double3& o) const { return {{c[0] - o.c[0], c[1] - o.c[1], c[2] - o.c[2]}}; }
    /// d . (a x b)
    static double Volume(const Double3& d, const Double3& a, const Double3& b) {
        return d.c[0] * (a.c[1] * b.c[2] - a.c[2] * b.c[1]) + d.c[1] * (a.c[2] * b.c[0] - a.c[0] * b.c[2]) +
               d.c[2] * (a.c[0] * b.c[1] - a.c[1] * b.c[0]);
    }
};

// Box tests push the far side out by a few rounding steps so a hit on a box's face is never culled.
constexpr float FarSlack = 1.000001f;

/// Entry distance of a box for a ray with inverse direction `inv`, or infinity when the ray misses it
/// within `best`.
float EnterBox(const Vector3& lo, const Vector3& hi, const Vector3& origin, const Vector3& inv, float best) {
    const float tx1 = (lo.x - origin.x) * inv.x, tx2 = (hi.x - origin.x) * inv.x;
    const float ty1 = (lo.y - origin.y) * inv.y, ty2 = (hi.y - origin.y) * inv.y;
    const float tz1 = (lo.z - origin.z) * inv.z, tz2 = (hi.z - origin.z) * inv.z;
    const float tmin =
        std::max(std::max(std::min(tx1, tx2), std::min(ty1, ty2)), std::max(std::min(tz1, tz2), 0.0f));
    const float tmax =
        std::min(std::min(std::max(tx1, tx2), std::max(ty1, ty2)), std::min(std::max(tz1, tz2), best));
    return tmin <= tmax * FarSlack ? tmin : INFINITY;
}

constexpr int NextAxis[4] = {1, 2, 0, 1};

float SafeInverse(float d) {
    if (std::fabs(d) > 1e-30f)
        return 1.0f / d;
    return std::signbit(d) ? -1e30f : 1e30f;
}

/// The ray as the box tests take it, made once per cast: origin and inverse direction, and where SSE2 is
/// there each of their components in all four lanes.
struct BoxRay {
    Vector3 origin, inv;
#if defined(__SSE2__)
    __m128 ox, oy, oz, ix, iy, iz;
#endif
    BoxRay(const Vector3& o, const Vector3& i)
        : origin(o),
          inv(i)
#if defined(__SSE2__)
          ,
          ox(_mm_set1_ps(o.x)),
          oy(_mm_set1_ps(o.y)),
          oz(_mm_set1_ps(o.z)),
          ix(_mm_set1_ps(i.x)),
          iy(_mm_set1_ps(i.y)),
          iz(_mm_set1_ps(i.z))
#endif
    {
    }
};

/// The entry distances of a node's four child boxes into `out`; returns the children met as bits (an
/// empty slot never is), and sets `innerBits` to the children that are nodes. One box after another.
int EnterChildrenScalar(const MeshBvh::Node& node, const BoxRay& ray, float best, float out[4],
                        int& innerBits) {
    int met = 0;
    innerBits = 0;
    for (int i = 0; i < 4; ++i) {
        out[i] = EnterBox({node.lo[0][i], node.lo[1][i], node.lo[2][i]},
                          {node.hi[0][i], node.hi[1][i], node.hi[2][i]}, ray.origin, ray.inv, best);
        if (out[i] != INFINITY && node.count[i] != MeshBvh::EmptySlot)
            met |= 1 << i;
        if (node.count[i] == 0)
            innerBits |= 1 << i;
    }
    return met;
}

#if defined(__SSE2__)
/// The same, the four boxes at once. The inverse is finite and never 0 (see `SafeInverse`), so no product
/// is NaN and the minimum and maximum instructions agree with the scalar comparisons.
int EnterChildrenSimd(const MeshBvh::Node& node, const BoxRay& ray, float best, float out[4],
                      int& innerBits) {
    const __m128 ox = ray.ox, oy = ray.oy, oz = ray.oz, ix = ray.ix, iy = ray.iy, iz = ray.iz;
    const __m128 tx1 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.lo[0]), ox), ix);
    const __m128 tx2 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.hi[0]), ox), ix);
    const __m128 ty1 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.lo[1]), oy), iy);
    const __m128 ty2 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.hi[1]), oy), iy);
    const __m128 tz1 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.lo[2]), oz), iz);
    const __m128 tz2 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.hi[2]), oz), iz);
    const __m128 tmin = _mm_max_ps(_mm_max_ps(_mm_min_ps(tx1, tx2), _mm_min_ps(ty1, ty2)),
                                   _mm_max_ps(_mm_min_ps(tz1, tz2), _mm_setzero_ps()));
    const __m128 tmax = _mm_min_ps(_mm_min_ps(_mm_max_ps(tx1, tx2), _mm_max_ps(ty1, ty2)),
                                   _mm_min_ps(_mm_max_ps(tz1, tz2), _mm_set1_ps(best)));
    _mm_storeu_ps(out, tmin);
    const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(node.count));
    const int empty = _mm_movemask_ps(
        _mm_castsi128_ps(_mm_cmpeq_epi32(counts, _mm_set1_epi32(static_cast<int>(MeshBvh::EmptySlot)))));
    innerBits = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(counts, _mm_setzero_si128())));
    return _mm_movemask_ps(_mm_cmple_ps(tmin, _mm_mul_ps(tmax, _mm_set1_ps(FarSlack)))) & ~empty;
}
constexpr bool HasSimd = true;
#else
constexpr bool HasSimd = false;
#endif

template <bool Simd>
int EnterChildren(const MeshBvh::Node& node, const BoxRay& ray, float best, float out[4], int& innerBits) {
#if defined(__SSE2__)
    if constexpr (Simd)
        return EnterChildrenSimd(node, ray, best, out, innerBits);
#endif
    return EnterChildrenScalar(node, ray, best, out, innerBits);
}

/// One cast: the ray, in float for the triangles and in double for the rectangles and the edge tests, and
/// the nearest hit so far (a rectangle's hit keeps where it met the plane, to tell its two triangles apart).
struct CastState {
    CastState(const Vector3& origin_, const Vector3& direction_, float maxDistance)
        : origin(origin_),
          direction(direction_),
          o(Double3::Of(origin_)),
          d(Double3::Of(direction_)),
          dInverse{{1.0 / d.c[0], 1.0 / d.c[1], 1.0 / d.c[2]}},  // infinite on an axis the ray runs across
          best(maxDistance) {}

    Vector3 origin, direction;
    Double3 o, d, dInverse;
    float best;
    int bestPrim = -1;
    double bestU = 0.0, bestV = 0.0;
};

/// A rectangle, from the side it faces only; a hair of slack on the edges so that no ray passes between a
/// rectangle and its neighbour through rounding.
[[gnu::always_inline]] inline void TestRectangle(const MeshBvh::Prim& p, int index, CastState& cast) {
    const int k = p.Axis(), u = NextAxis[k], v = NextAxis[k + 1];
    const double dk = cast.d.c[k];
    if (p.FacesPositive() ? !(dk < 0.0) : !(dk > 0.0))
        return;
    const double distance = (static_cast<double>(p.v[0].x) - cast.o.c[k]) * cast.dInverse.c[k];
    if (distance < 0.0 || distance > cast.best)
        return;
    const double pu = cast.o.c[u] + cast.d.c[u] * distance, pv = cast.o.c[v] + cast.d.c[v] * distance;
    constexpr double Slack = 1e-7;
    if (pu < p.v[0].y - Slack || pu > p.v[1].x + Slack || pv < p.v[0].z - Slack || pv > p.v[1].y + Slack)
        return;
    cast.best = static_cast<float>(distance);
    cast.bestPrim = index;
    cast.bestU = pu;
    cast.bestV = pv;
}

/// A single triangle, front face only. The signed volumes of the ray with each edge, seen from the ray's
/// origin: an edge two triangles share gives exactly opposite values in both, and double precision keeps
/// every sign true to the geometry, so no ray slips between triangles (the diagonal of a quad, the seam
/// between two faces, a corner where six meet). All three are at most 0 only for a triangle wound clockwise
/// as the ray sees it: a front face.
[[gnu::always_inline]] inline void TestTriangle(const MeshBvh::Prim& p, int index, CastState& cast) {
    const Double3 a = Double3::Of(p.v[0]) - cast.o, b = Double3::Of(p.v[1]) - cast.o,
                  c = Double3::Of(p.v[2]) - cast.o;
    const double w2 = Double3::Volume(cast.d, a, b);
    if (w2 > 0.0)
        return;
    const double w0 = Double3::Volume(cast.d, b, c);
    if (w0 > 0.0)
        return;
    const double w1 = Double3::Volume(cast.d, c, a);
    if (w1 > 0.0 || !(w0 + w1 + w2 < 0.0))
        return;
    const Vector3 normal = Vector3::Cross(p.v[1] - p.v[0], p.v[2] - p.v[0]);
    const float along = Vector3::Dot(cast.direction, normal);
    if (!(along < 0.0f))
        return;
    const float distance = Vector3::Dot(p.v[0] - cast.origin, normal) / along;
    if (distance < 0.0f || distance > cast.best)
        return;
    cast.best = distance;
    cast.bestPrim = index;
}

/// A leaf's primitives, keeping the nearest hit.
[[gnu::always_inline]] inline void TestLeaf(const std::vector<MeshBvh::Prim>& prims, std::uint32_t first,
                                            std::uint32_t count, CastState& cast) {
    for (std::uint32_t i = first, end = first + count; i < end; ++i) {
        const MeshBvh::Prim& p = prims[i];
        if (p.IsRect()) {
            TestRectangle(p, static_cast<int>(i), cast);
        } else {
            TestTriangle(p, static_cast<int>(i), cast);
        }
    }
}

/// The children of `node` the ray meets: leaves are tested at once, inner nodes go to `inner` nearest first
/// (with their entry distances in `t`); returns how many inner nodes there are.
template <bool Simd>
[[gnu::always_inline]] inline int VisitChildren(const MeshBvh::Node& node,
                                                const std::vector<MeshBvh::Prim>& prims, const BoxRay& boxRay,
                                                CastState& cast, float t[4], int inner[4]) {
    int innerBits = 0;
    const int met = EnterChildren<Simd>(node, boxRay, cast.best, t, innerBits);
    for (int leaves = met & ~innerBits; leaves; leaves &= leaves - 1) {
        const int i = std::countr_zero(static_cast<unsigned>(leaves));
        TestLeaf(prims, node.child[i], node.count[i], cast);
    }
    int n = 0;
    for (int nodes = met & innerBits; nodes; nodes &= nodes - 1) {
        const int i = std::countr_zero(static_cast<unsigned>(nodes));
        int j = n++;
        while (j > 0 && t[inner[j - 1]] > t[i]) {
            inner[j] = inner[j - 1];
            --j;
        }
        inner[j] = i;
    }
    return n;
}

/// Walks the tree from the root, nearest node first, skipping whatever lies beyond the nearest hit so far;
/// with `anyHit` it stops at the first hit.
template <bool Simd>
void Traverse(const std::vector<MeshBvh::Node>& nodes, const std::vector<MeshBvh::Prim>& prims,
              const BoxRay& boxRay, CastState& cast, bool anyHit) {
    // Nodes left to visit, with where the ray enters them. Deeper than any tree the build makes (30 code
    // bits plus halving of equal codes), times three siblings left waiting per level.
    struct Entry {
        std::uint32_t node;
        float distance;
    };
    std::array<Entry, 256> stack;
    std::size_t depth = 0;
    const MeshBvh::Node* node = &nodes[0];
    while (true) {
        float t[4];
        int inner[4];
        const int n = VisitChildren<Simd>(*node, prims, boxRay, cast, t, inner);
        if (anyHit && cast.bestPrim >= 0)
            return;
        // The nearest inner node is visited next, the others wait their turn.
        for (int k = n - 1; k >= 1 && depth < stack.size(); --k) {
            const int i = inner[k];
            if (t[i] > cast.best)
                continue;
            __builtin_prefetch(&nodes[node->child[i]]);
            stack[depth++] = {node->child[i], t[i]};
        }
        if (n > 0 && t[inner[0]] <= cast.best) {
            node = &nodes[node->child[inner[0]]];
            continue;
        }
        bool next = false;
        while (depth > 0) {
            const Entry e = stack[--depth];
            if (e.distance <= cast.best) {
                node = &nodes[e.node];
                next = true;
                break;
            }
        }
        if (!next)
            return;
    }
}

/// The hit of the cast's nearest primitive: for a rectangle, which of its two triangles, by the side of the
/// diagonal the point is on ("below": larger u, smaller v).
MeshBvh::Hit HitOf(const MeshBvh::Prim& p, const CastState& cast) {
    MeshBvh::Hit hit;
    hit.distance = cast.best;
    if (!p.IsRect()) {
        hit.triangle = static_cast<int>(p.Triangle());
        hit.normal = Vector3::Cross(p.v[1] - p.v[0], p.v[2] - p.v[0]).Normalized();
        return hit;
    }
    Vector3 n = Vector3::Zero();
    Set(n, p.Axis(), p.FacesPositive() ? 1.0f : -1.0f);
    hit.normal = n;
    const double loU = p.v[0].y, loV = p.v[0].z, hiU = p.v[1].x, hiV = p.v[1].y;
    const double side = p.MainDiagonal()
                            ? (cast.bestU - loU) * (hiV - loV) - (cast.bestV - loV) * (hiU - loU)
                            : (cast.bestU - loU) * (loV - hiV) - (cast.bestV - hiV) * (hiU - loU);
    const bool below = side > 0.0;
    hit.triangle = static_cast<int>(p.Triangle() + (side != 0.0 && below != p.FirstBelow() ? 1 : 0));
    return hit;
}

}  // namespace

MeshBvh::MeshBvh(const Mesh& mesh) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Triangles();
    const std::size_t triangleCount = std::min<std::size_t>(indices.size() / 3, Prim::IndexMask);
    if (triangleCount == 0)
        return;

    // The primitives, with the box of their centres.
    std::vector<Item>& items = scratch.items;
    items.clear();
    items.reserve(triangleCount);
    Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (std::size_t t = 0; t < triangleCount;) {
        Item it;
        const std::uint32_t* i1 = &indices[t * 3];
        const bool paired = t + 1 < triangleCount && AsRectangle(vertices, i1, &indices[(t + 1) * 3],
                                                                 static_cast<std::uint32_t>(t), it.prim);
        if (!paired) {
            it.prim.v[0] = vertices[i1[0]];
            it.prim.v[1] = vertices[i1[1]];
            it.prim.v[2] = vertices[i1[2]];
            it.prim.bits = static_cast<std::uint32_t>(t);
        }
        t += paired ? 2 : 1;
        Vector3 plo, phi;
        PrimBounds(it.prim, plo, phi);
        const Vector3 centre = (plo + phi) * 0.5f;
        lo = Lo(lo, centre);
        hi = Hi(hi, centre);
        items.push_back(it);
    }
    const Vector3 extent = hi - lo;
    const Vector3 scale(extent.x > 0 ? 1023.0f / extent.x : 0.0f, extent.y > 0 ? 1023.0f / extent.y : 0.0f,
                        extent.z > 0 ? 1023.0f / extent.z : 0.0f);
    for (Item& it : items) {
        Vector3 plo, phi;
        PrimBounds(it.prim, plo, phi);
        const Vector3 q = ((plo + phi) * 0.5f - lo) * scale;
        it.code = (SpreadBits10(static_cast<std::uint32_t>(q.x)) << 2) |
                  (SpreadBits10(static_cast<std::uint32_t>(q.y)) << 1) |
                  SpreadBits10(static_cast<std::uint32_t>(q.z));
    }
    RadixSortByCode(items, scratch.sorted);

    const std::size_t primCount = items.size();
    std::vector<std::uint32_t>& codes = scratch.codes;
    codes.resize(primCount);
    prims_.resize(primCount);
    for (std::size_t i = 0; i < primCount; ++i) {
        codes[i] = items[i].code;
        prims_[i] = items[i].prim;
    }

    std::vector<BinaryNode>& binary = scratch.binary;
    binary.clear();
    binary.reserve(2 * primCount);
    binary.emplace_back();
    BuildBinary(binary, prims_, codes, 0, 0, static_cast<std::uint32_t>(primCount - 1));
    lo_ = binary[0].lo;
    hi_ = binary[0].hi;

    if (binary[0].count) {
        // Few enough triangles for one leaf: a root with that leaf as its only child.
        Node root;
        for (int i = 0; i < 4; ++i) {
            for (int a = 0; a < 3; ++a) {
                root.lo[a][i] = i == 0 ? Get(lo_, a) : INFINITY;
                root.hi[a][i] = i == 0 ? Get(hi_, a) : -INFINITY;
            }
            root.child[i] = 0;
            root.count[i] = i == 0 ? binary[0].count : EmptySlot;
        }
        nodes_.push_back(root);
        return;
    }
    // Inner binary nodes outnumber the four-wide ones about three to one.
    nodes_.reserve(binary.size() / 3 + 2);
    Collapse(nodes_, binary, 0);
    nodes_.shrink_to_fit();
}

Vector3 MeshBvh::InverseDirection(const Vector3& d) {
    return Vector3(SafeInverse(d.x), SafeInverse(d.y), SafeInverse(d.z));
}

std::size_t MeshBvh::MemoryBytes() const {
    return nodes_.capacity() * sizeof(Node) + prims_.capacity() * sizeof(Prim);
}

bool MeshBvh::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit,
                      bool anyHit) const {
    return Cast<HasSimd>(origin, direction, maxDistance, hit, anyHit);
}

bool MeshBvh::RaycastScalar(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit,
                            bool anyHit) const {
    return Cast<false>(origin, direction, maxDistance, hit, anyHit);
}

template <bool Simd>
bool MeshBvh::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit,
                   bool anyHit) const {
    if (nodes_.empty() || !(maxDistance >= 0.0f))
        return false;
    const Vector3 inv = InverseDirection(direction);
    if (EnterBox(lo_, hi_, origin, inv, maxDistance) == INFINITY)
        return false;
    CastState cast(origin, direction, maxDistance);
    Traverse<Simd>(nodes_, prims_, BoxRay(origin, inv), cast, anyHit);
    if (cast.bestPrim < 0)
        return false;
    hit = HitOf(prims_[static_cast<std::size_t>(cast.bestPrim)], cast);
    return true;
}

}  // namespace Engine
