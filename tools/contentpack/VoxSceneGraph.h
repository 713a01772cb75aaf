#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Status.h"

namespace ContentPack {

/// A rotation of a .vox scene: a signed permutation of the axes, as the transform node's rotation byte
/// stores it. Output axis i takes input axis `axis[i]` times `sign[i]`.
struct VoxRotation {
    std::array<int, 3> axis{0, 1, 2};
    std::array<int, 3> sign{1, 1, 1};

    /// The rotation of a rotation byte: bits 0-1 the first row's axis, bits 2-3 the second's, bits 4, 5 and
    /// 6 the three rows' signs (set: negative); nothing when the byte names no rotation.
    static std::optional<VoxRotation> FromByte(int byte);
    /// This rotation applied after `inner`.
    VoxRotation After(const VoxRotation& inner) const;
    bool IsIdentity() const {
        return axis == std::array<int, 3>{0, 1, 2} && sign == std::array<int, 3>{1, 1, 1};
    }
};

/// The scene graph of a .vox file (transform, group and shape nodes), as far as it places the file's models.
class VoxSceneGraph {
public:
    /// Reads one "nTRN", "nGRP" or "nSHP" chunk's content; fails with the reason when it is malformed.
    Base::Status ReadNode(std::string_view id, std::span<const std::uint8_t> content);

    /// The rotation that places a model in the scene: every transform from the root down to the shape that
    /// shows it, first frame each. The identity when the file has no scene; a failure when the model is
    /// shown more than once or the graph does not lead to it from one root.
    Base::Result<VoxRotation> RotationOf(int modelId) const;

private:
    enum class Kind { Transform, Group, Shape };
    struct Node {
        Kind kind = Kind::Transform;
        std::vector<int> children;  // a shape's are model ids
        VoxRotation rotation;
    };
    std::map<int, Node> nodes_;
};

}  // namespace ContentPack
