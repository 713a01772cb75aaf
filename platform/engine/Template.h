#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class AssetSource;

/// One component of a template object: its registered type and its design-time fields.
struct TemplateComponent {
    std::string type;
    nlohmann::json fields;
};

/// One object of a template.
struct TemplateNode {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    bool rect = false;         ///< laid out by a rect transform
    nlohmann::json transform;  ///< transform or rect-transform fields
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    std::string place;  ///< path from the template root, for error lines
};

/// A parsed template or scene file: a tree of objects with their components, checked when it is read.
///
/// File layout (JSON): a template is one object node; a scene is {"scene": name, "objects": [nodes]}.
/// A node: {"name", "active", "tag", "layer", "transform": {"position", "rotation" (Euler degrees), "scale"}
/// or "rectTransform": {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition", ...},
/// "components": [{"type": "Name", field: value, ...}], "children": [nodes]}.
/// A field that refers to an object of the same file is {"ref": "Child/Grandchild"} ("" is the root; in a
/// scene the path starts with a root's name), optionally with "component": "Type"; an asset is
/// {"asset": "path"} resolved through the file's own source.
class Template {
public:
    /// Parses and checks a file; on failure returns null and one error line naming the file and the place.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string file,
                                           std::shared_ptr<AssetSource> source, std::string& error);

    // Asset protocol (see Assets).
    static std::string FileFor(std::string_view path);
    static std::shared_ptr<Template> Decode(std::span<const std::uint8_t> bytes,
                                            const std::shared_ptr<AssetSource>& source,
                                            const std::string& file, std::string& error);

    const std::string& File() const { return file_; }
    /// The root object's name (the scene's name for scenes).
    const std::string& Name() const { return name_; }
    bool IsScene() const { return isScene_; }
    const std::vector<TemplateNode>& Roots() const { return roots_; }
    const std::shared_ptr<AssetSource>& Source() const { return source_; }

    /// The node at a path from the root ("" is the root itself; scenes start with a root's name).
    const TemplateNode* FindNode(std::string_view path) const;

private:
    std::string file_;
    std::string name_;
    bool isScene_ = false;
    std::vector<TemplateNode> roots_;
    std::shared_ptr<AssetSource> source_;
};

}  // namespace Engine
