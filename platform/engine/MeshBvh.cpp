#include "platform/engine/MeshBvh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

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

std::uint32_t Code(const std::vector<std::uint64_t>& keys, std::uint32_t i) {
    return static_cast<std::uint32_t>(keys[i] >> 32);
}

/// Sorts the keys by their upper 32 bits (the Morton code); the lower half (triangle index) keeps the sort
/// stable and deterministic.
void RadixSortByCode(std::vector<std::uint64_t>& keys) {
    std::vector<std::uint64_t> scratch(keys.size());
    for (int pass = 0; pass < 4; ++pass) {
        const int shift = 32 + pass * 8;
        std::array<std::size_t, 257> offsets{};
        for (std::uint64_t k : keys)
            ++offsets[((k >> shift) & 0xFF) + 1];
        if (offsets[1] == keys.size())
            continue;  // every key has the same byte here
        for (int b = 0; b < 256; ++b)
            offsets[b + 1] += offsets[b];
        for (std::uint64_t k : keys)
            scratch[offsets[(k >> shift) & 0xFF]++] = k;
        keys.swap(scratch);
    }
}

/// Where the sorted range splits: the last index sharing the range's highest differing code bit with its
/// first key, or the middle when every code is equal.
std::uint32_t FindSplit(const std::vector<std::uint64_t>& keys, std::uint32_t first, std::uint32_t last) {
    const std::uint32_t a = Code(keys, first), b = Code(keys, last);
    if (a == b)
        return (first + last) / 2;
    const int common = std::countl_zero(a ^ b);
    std::uint32_t split = first;
    std::uint32_t step = last - first;
    do {
        step = (step + 1) >> 1;
        const std::uint32_t next = split + step;
        if (next < last && std::countl_zero(a ^ Code(keys, next)) > common)
            split = next;
    } while (step > 1);
    return split;
}

struct Double3 {
    double x, y, z;
    static Double3 Of(const Vector3& v) { return {v.x, v.y, v.z}; }
    Double3 operator-(const Double3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    /// d . (a x b)
    static double Volume(const Double3& d, const Double3& a, const Double3& b) {
        return d.x * (a.y * b.z - a.z * b.y) + d.y * (a.z * b.x - a.x * b.z) + d.z * (a.x * b.y - a.y * b.x);
    }
};

float SafeInverse(float d) {
    if (d != 0.0f)
        return 1.0f / d;
    return std::signbit(d) ? -1e30f : 1e30f;
}

}  // namespace

MeshBvh::MeshBvh(const Mesh& mesh) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Triangles();
    const std::size_t triangleCount = indices.size() / 3;
    if (triangleCount == 0)
        return;

    // Morton codes of the triangle centres within the box of all centres.
    std::vector<Vector3> centres(triangleCount);
    Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const Vector3& a = vertices[indices[t * 3]];
        const Vector3& b = vertices[indices[t * 3 + 1]];
        const Vector3& c = vertices[indices[t * 3 + 2]];
        centres[t] = (a + b + c) * (1.0f / 3.0f);
        lo = Vector3::Min(lo, centres[t]);
        hi = Vector3::Max(hi, centres[t]);
    }
    const Vector3 extent = hi - lo;
    const Vector3 scale(extent.x > 0 ? 1023.0f / extent.x : 0.0f, extent.y > 0 ? 1023.0f / extent.y : 0.0f,
                        extent.z > 0 ? 1023.0f / extent.z : 0.0f);
    std::vector<std::uint64_t> keys(triangleCount);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const Vector3 q = (centres[t] - lo) * scale;
        const std::uint32_t code = (SpreadBits10(static_cast<std::uint32_t>(q.x)) << 2) |
                                   (SpreadBits10(static_cast<std::uint32_t>(q.y)) << 1) |
                                   SpreadBits10(static_cast<std::uint32_t>(q.z));
        keys[t] = (static_cast<std::uint64_t>(code) << 32) | t;
    }
    centres = {};
    RadixSortByCode(keys);

    triangles_.resize(triangleCount);
    for (std::size_t i = 0; i < triangleCount; ++i) {
        const auto t = static_cast<std::uint32_t>(keys[i] & 0xFFFFFFFFu);
        triangles_[i] = {vertices[indices[t * 3]], vertices[indices[t * 3 + 1]], vertices[indices[t * 3 + 2]],
                         t};
    }

    nodes_.reserve(2 * triangleCount);
    nodes_.emplace_back();
    BuildRange(0, 0, static_cast<std::uint32_t>(triangleCount - 1), keys);
    nodes_.shrink_to_fit();
}

void MeshBvh::BuildRange(std::uint32_t nodeIndex, std::uint32_t first, std::uint32_t last,
                         const std::vector<std::uint64_t>& keys) {
    if (last - first + 1 <= LeafSize) {
        Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
        for (std::uint32_t i = first; i <= last; ++i) {
            const Triangle& t = triangles_[i];
            lo = Vector3::Min(Vector3::Min(Vector3::Min(lo, t.v0), t.v1), t.v2);
            hi = Vector3::Max(Vector3::Max(Vector3::Max(hi, t.v0), t.v1), t.v2);
        }
        Node& node = nodes_[nodeIndex];
        node.min = lo;
        node.max = hi;
        node.leftOrFirst = first;
        node.count = last - first + 1;
        return;
    }
    const std::uint32_t split = FindSplit(keys, first, last);
    const auto left = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    nodes_.emplace_back();
    BuildRange(left, first, split, keys);
    BuildRange(left + 1, split + 1, last, keys);
    Node& node = nodes_[nodeIndex];
    node.min = Vector3::Min(nodes_[left].min, nodes_[left + 1].min);
    node.max = Vector3::Max(nodes_[left].max, nodes_[left + 1].max);
    node.leftOrFirst = left;
    node.count = 0;
}

std::size_t MeshBvh::MemoryBytes() const {
    return nodes_.capacity() * sizeof(Node) + triangles_.capacity() * sizeof(Triangle);
}

bool MeshBvh::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit) const {
    if (nodes_.empty() || !(maxDistance >= 0.0f))
        return false;
    const Vector3 inv(SafeInverse(direction.x), SafeInverse(direction.y), SafeInverse(direction.z));
    float best = maxDistance;
    int bestTriangle = -1;
    const Double3 o = Double3::Of(origin), d = Double3::Of(direction);

    // Entry distance of a node's box, or infinity when the ray misses it within `best`.
    auto enter = [&](const Node& n) {
        const float tx1 = (n.min.x - origin.x) * inv.x, tx2 = (n.max.x - origin.x) * inv.x;
        const float ty1 = (n.min.y - origin.y) * inv.y, ty2 = (n.max.y - origin.y) * inv.y;
        const float tz1 = (n.min.z - origin.z) * inv.z, tz2 = (n.max.z - origin.z) * inv.z;
        const float tmin =
            std::max(std::max(std::min(tx1, tx2), std::min(ty1, ty2)), std::max(std::min(tz1, tz2), 0.0f));
        const float tmax =
            std::min(std::min(std::max(tx1, tx2), std::max(ty1, ty2)), std::min(std::max(tz1, tz2), best));
        // The far side is pushed out by a few rounding steps so a hit on a box's face is never culled.
        return tmin <= tmax * 1.000001f ? tmin : INFINITY;
    };

    struct Entry {
        std::uint32_t node;
        float distance;
    };
    // Deeper than any tree the build makes: 30 code bits plus halving of equal codes.
    std::array<Entry, 128> stack;
    std::size_t depth = 0;
    float rootEntry = enter(nodes_[0]);
    if (rootEntry == INFINITY)
        return false;
    stack[depth++] = {0, rootEntry};

    while (depth > 0) {
        const Entry e = stack[--depth];
        if (e.distance > best)
            continue;
        const Node* n = &nodes_[e.node];
        while (n->count == 0) {
            const Node& a = nodes_[n->leftOrFirst];
            const Node& b = nodes_[n->leftOrFirst + 1];
            float da = enter(a), db = enter(b);
            const Node* near = &a;
            std::uint32_t farIndex = n->leftOrFirst + 1;
            if (db < da) {
                std::swap(da, db);
                near = &b;
                farIndex = n->leftOrFirst;
            }
            if (da == INFINITY) {
                n = nullptr;
                break;
            }
            if (db != INFINITY && depth < stack.size())
                stack[depth++] = {farIndex, db};
            n = near;
        }
        if (!n)
            continue;
        for (std::uint32_t i = n->leftOrFirst, end = n->leftOrFirst + n->count; i < end; ++i) {
            const Triangle& t = triangles_[i];
            // Signed volumes of the ray with each edge, seen from the ray's origin. An edge two triangles
            // share gives exactly opposite values in both, and double precision keeps every sign true to the
            // geometry, so no ray slips between triangles (the diagonal of a quad, the seam between two
            // voxels' faces, a corner where six meet). All three are at most 0 only for a triangle wound
            // clockwise as the ray sees it: a front face.
            const Double3 a = Double3::Of(t.v0) - o, b = Double3::Of(t.v1) - o, c = Double3::Of(t.v2) - o;
            const double w2 = Double3::Volume(d, a, b);
            if (w2 > 0.0)
                continue;
            const double w0 = Double3::Volume(d, b, c);
            if (w0 > 0.0)
                continue;
            const double w1 = Double3::Volume(d, c, a);
            if (w1 > 0.0 || !(w0 + w1 + w2 < 0.0))
                continue;
            const Vector3 normal = Vector3::Cross(t.v1 - t.v0, t.v2 - t.v0);
            const float along = Vector3::Dot(direction, normal);
            if (!(along < 0.0f))
                continue;
            const float distance = Vector3::Dot(t.v0 - origin, normal) / along;
            if (distance < 0.0f || distance > best)
                continue;
            best = distance;
            bestTriangle = static_cast<int>(i);
        }
    }
    if (bestTriangle < 0)
        return false;
    const Triangle& t = triangles_[static_cast<std::size_t>(bestTriangle)];
    hit.distance = best;
    hit.triangle = static_cast<int>(t.index);
    hit.normal = Vector3::Cross(t.v1 - t.v0, t.v2 - t.v0).Normalized();
    return true;
}

}  // namespace Engine
