/*
 * Parses scene nodes into a map keyed by node id and works out how the scene turns one model.
 * ReadNode must have taken in the file's nodes before RotationOf is asked, because nodes refer to
 * their children by id and a child may come later in the file. RotationOf then inverts those links
 * and climbs from the shape showing the model to the root, combining rotations on the way.
 */
#include "tools/contentpack/VoxSceneGraph.h"

#include <charconv>
#include <set>

#include "platform/base/ByteReader.h"

namespace ContentPack {
namespace {

using Dict = std::map<std::string, std::string, std::less<>>;

// The length is compared with the bytes left before the string is read, so a corrupt length fails
// here.
bool ReadText(Base::ByteReader& r, std::string& out) {
    std::uint32_t size = 0;
    return r.ReadUInt32(size) && size <= r.Remaining() && r.ReadString(size, out);
}

bool ReadDict(Base::ByteReader& r, Dict& out) {
    std::uint32_t pairs = 0;
    // A pair takes at least 8 bytes, two 4-byte lengths with empty texts, so this bounds the loop
    // by the content's size.
    if (!r.ReadUInt32(pairs) || pairs > r.Remaining() / 8)
        return false;
    for (std::uint32_t i = 0; i < pairs; ++i) {
        std::string key, value;
        if (!ReadText(r, key) || !ReadText(r, value))
            return false;
        // A repeated key keeps its last value.
        out[std::move(key)] = std::move(value);
    }
    return true;
}

/// `count` Int32 ids; the count is checked against the bytes left first.
bool ReadIds(Base::ByteReader& r, std::uint32_t count, std::size_t bytesEach, std::vector<int>& out) {
    // `bytesEach` is the smallest size of one entry: 4 for a group's bare child id, 8 for a
    // shape's model id plus the pair count of its attributes. The check keeps the reserve below
    // within what the content could hold.
    if (count > r.Remaining() / bytesEach)
        return false;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t id = 0;
        if (!r.ReadInt32(id))
            return false;
        out.push_back(id);
        if (bytesEach > 4) {
            Dict attributes;  // a shape's model attributes: the frame a model is shown in
            if (!ReadDict(r, attributes))
                return false;
        }
    }
    return true;
}

}  // namespace

// The third axis is not stored: the axes 0, 1 and 2 add up to 3, so it is what the first two leave
// over. Byte 17 (binary 0010001) gives axis {1, 0, 2} and sign {-1, 1, 1}, so x comes from negated
// y and y from x; byte 4 is the identity. An axis value of 3 or a repeated axis is no permutation
// and yields nothing.
std::optional<VoxRotation> VoxRotation::FromByte(int byte) {
    if (byte < 0 || byte > 127)
        return std::nullopt;
    VoxRotation r;
    r.axis[0] = byte & 3;
    r.axis[1] = (byte >> 2) & 3;
    if (r.axis[0] == 3 || r.axis[1] == 3 || r.axis[0] == r.axis[1])
        return std::nullopt;
    r.axis[2] = 3 - r.axis[0] - r.axis[1];
    for (int i = 0; i < 3; ++i)
        r.sign[static_cast<std::size_t>(i)] = (byte >> (4 + i)) & 1 ? -1 : 1;
    return r;
}

// This rotation's input axes are the inner one's outputs, so each row is looked up through `via`
// and the signs multiply. If this takes output 0 from -axis 1 and the inner takes its output 1
// from +axis 0, the result takes output 0 from -axis 0.
VoxRotation VoxRotation::After(const VoxRotation& inner) const {
    VoxRotation r;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto via = static_cast<std::size_t>(axis[i]);
        r.axis[i] = inner.axis[via];
        r.sign[i] = sign[i] * inner.sign[via];
    }
    return r;
}

Base::Status VoxSceneGraph::ReadNode(std::string_view id, std::span<const std::uint8_t> content) {
    Base::ByteReader r(content);
    std::int32_t nodeId = 0;
    Dict attributes;
    Node node;
    // The three node kinds share this prefix of id and attributes. `whole` turns false at the
    // first short read, and the && chains then read no further.
    bool whole = r.ReadInt32(nodeId) && ReadDict(r, attributes);
    if (whole && id == "nTRN") {
        std::int32_t child = 0, reserved = 0, layer = 0;
        std::uint32_t frames = 0;
        Dict first;
        // The first frame's attributes are the last thing read; later frames stay unread in the
        // content.
        whole = r.ReadInt32(child) && r.ReadInt32(reserved) && r.ReadInt32(layer) && r.ReadUInt32(frames) &&
                (frames == 0 || ReadDict(r, first));
        node.kind = Kind::Transform;
        node.children = {child};
        if (whole) {
            // The rotation is stored as decimal text. Without the key the node keeps the identity,
            // and text with trailing characters, such as "4x", is refused because the parse must
            // end at the text's end.
            if (auto it = first.find("_r"); it != first.end()) {
                int byte = -1;
                const std::string& text = it->second;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), byte);
                std::optional<VoxRotation> rotation;
                if (ec == std::errc() && end == text.data() + text.size())
                    rotation = VoxRotation::FromByte(byte);
                if (!rotation) {
                    return Base::Status::Fail("transform node " + std::to_string(nodeId) +
                                              " has the rotation '" + text + "', which names no rotation");
                }
                node.rotation = *rotation;
            }
        }
    } else if (whole && id == "nGRP") {
        std::uint32_t count = 0;
        node.kind = Kind::Group;
        whole = r.ReadUInt32(count) && ReadIds(r, count, 4, node.children);
    } else if (whole && id == "nSHP") {
        std::uint32_t count = 0;
        node.kind = Kind::Shape;
        whole = r.ReadUInt32(count) && ReadIds(r, count, 8, node.children);
    }
    if (!whole)
        return Base::Status::Fail("truncated " + std::string(id) + " chunk");
    if (!nodes_.emplace(nodeId, std::move(node)).second)
        return Base::Status::Fail("two scene nodes with the id " + std::to_string(nodeId));
    return Base::Status::Ok();
}

Base::Result<VoxRotation> VoxSceneGraph::RotationOf(int modelId) const {
    if (nodes_.empty())
        return VoxRotation();
    // Nodes list their children, but the climb needs parents, so the links are inverted here.
    // Shapes are left out because their children are model ids, which may equal unrelated node
    // ids.
    std::map<int, int> parentOf;
    std::vector<int> shapes;
    for (const auto& [id, node] : nodes_) {
        if (node.kind == Kind::Shape) {
            for (int model : node.children) {
                // A shape listing the model twice is counted twice and so refused like two shapes.
                if (model == modelId)
                    shapes.push_back(id);
            }
            continue;
        }
        for (int child : node.children) {
            if (!parentOf.emplace(child, id).second)
                return Base::Status::Fail("scene node " + std::to_string(child) + " has two parents");
        }
    }
    if (shapes.size() != 1) {
        return Base::Status::Fail(shapes.empty()
                                      ? "the scene does not show the model"
                                      : "the scene shows the model " + std::to_string(shapes.size()) +
                                            " times; keep one copy per file");
    }
    // Up from the shape to the root, each transform applied after those below it.
    VoxRotation rotation;
    // Having a single parent per node does not rule out a cycle, such as two groups naming each
    // other; without this set the climb would not end.
    std::set<int> seen;
    for (int at = shapes.front();;) {
        if (!seen.insert(at).second)
            return Base::Status::Fail("the scene graph loops");
        // The lookup cannot miss: `at` is either a shape found in the map or a parent id taken
        // from one of its keys.
        const Node& node = nodes_.at(at);
        if (node.kind == Kind::Transform)
            rotation = node.rotation.After(rotation);
        auto parent = parentOf.find(at);
        if (parent == parentOf.end())
            break;
        at = parent->second;
    }
    return rotation;
}

}  // namespace ContentPack
