/*
 * Parses template and scene files into a tree of plain nodes and checks them before anyone can use
 * them. Parse works in two passes: ParseNode builds the tree recursively, then CheckNodeReferences
 * resolves the references in component fields through FindNode. Checks in both passes go through
 * Require, which throws a ParseFailure that Parse turns into a single error line and a null
 * result. Decode is a thin layer that views raw bytes as text and labels the file with its source.
 */
#include "platform/engine/Template.h"

#include "platform/engine/Assets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/detail/ObjectPath.h"

namespace Engine {
namespace {

// Thrown by Require and caught in Parse, so the recursive functions need no error return.
struct ParseFailure {
    std::string message;
};

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Callers build both texts even when the condition holds, so the arguments themselves must be
// valid to evaluate at that point.
void Require(bool condition, const std::string& place, const std::string& what) {
    if (!condition)
        throw ParseFailure{place + ": " + what};
}

// For a child, parentPlace is the path of the node above. It is empty for roots, whose errors are
// reported under "root" until their name is known.
TemplateNode ParseNode(const nlohmann::json& j, const std::string& parentPlace, bool isRoot) {
    Require(j.is_object(), parentPlace.empty() ? "root" : parentPlace,
            "an object node must be a JSON object");
    TemplateNode node;
    Require(j.contains("name") && j["name"].is_string(), parentPlace.empty() ? "root" : parentPlace,
            "an object node needs a \"name\" text");
    node.name = j["name"].get<std::string>();
    // Set as soon as the name is known, because later errors quote it: a child "Icon" of "Panel"
    // gets "Panel/Icon".
    node.place = isRoot ? node.name : parentPlace + "/" + node.name;
    if (j.contains("active")) {
        Require(j["active"].is_boolean(), node.place, "\"active\" must be true or false");
        node.active = j["active"].get<bool>();
    }
    if (j.contains("tag")) {
        Require(j["tag"].is_string(), node.place, "\"tag\" must be a text");
        node.tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        Require(j["layer"].is_number_integer(), node.place, "\"layer\" must be an integer");
        node.layer = j["layer"].get<int>();
    }
    Require(!(j.contains("transform") && j.contains("rectTransform")), node.place,
            "an object has either \"transform\" or \"rectTransform\"");
    if (j.contains("rectTransform")) {
        node.rect = true;
        node.transform = j["rectTransform"];
    } else if (j.contains("transform")) {
        node.transform = j["transform"];
    } else {
        // Without either key the node still gets an empty object, so the transform is a JSON
        // object in each node that is returned.
        node.transform = nlohmann::json::object();
    }
    Require(node.transform.is_object(), node.place, "the transform must be a JSON object");
    if (j.contains("components")) {
        Require(j["components"].is_array(), node.place, "\"components\" must be an array");
        for (const auto& c : j["components"]) {
            Require(c.is_object() && c.contains("type") && c["type"].is_string(), node.place,
                    "a component needs a \"type\" text");
            TemplateComponent component;
            component.type = c["type"].get<std::string>();
            // An unregistered type is refused while reading, not later when the component would be
            // created.
            Require(ComponentRegistry::Contains(component.type), node.place,
                    "unknown component type '" + component.type + "'");
            component.fields = c;
            // The type has its own member, so what remains in fields is the component's data.
            component.fields.erase("type");
            node.components.push_back(std::move(component));
        }
    }
    if (j.contains("children")) {
        Require(j["children"].is_array(), node.place, "\"children\" must be an array");
        for (const auto& child : j["children"])
            node.children.push_back(ParseNode(child, node.place, false));
    }
    return node;
}

/// Every {"ref": path} inside a value must name an object of the file.
void CheckReferences(const Template& t, const nlohmann::json& value, const std::string& place) {
    if (value.is_object()) {
        auto ref = value.find("ref");
        // A "ref" key makes the whole object a reference, so its other keys, such as "component",
        // are not searched.
        if (ref != value.end()) {
            Require(ref->is_string(), place, "\"ref\" must be a text path");
            Require(t.FindNode(ref->get<std::string>()) != nullptr, place,
                    "reference '" + ref->get<std::string>() + "' points nowhere");
            return;
        }
        // The place grows with the depth, for example "Panel: Menu.items[2].target".
        for (auto it = value.begin(); it != value.end(); ++it)
            CheckReferences(t, it.value(), place + "." + it.key());
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            CheckReferences(t, value[i], place + "[" + std::to_string(i) + "]");
        }
    }
}

void CheckNodeReferences(const Template& t, const TemplateNode& node) {
    for (const auto& c : node.components) {
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
            CheckReferences(t, it.value(), node.place + ": " + c.type + "." + it.key());
        }
    }
    for (const auto& child : node.children)
        CheckNodeReferences(t, child);
}

// Walks down one name per step, with TakeFirstName cutting it off the path. An empty path returns
// the starting node. Of several children with the same name the first is taken, and the search
// doesn't return to the others.
const TemplateNode* FindChild(const TemplateNode& from, std::string_view path) {
    const TemplateNode* at = &from;
    while (!path.empty()) {
        const std::string_view name = TakeFirstName(path);
        const TemplateNode* next = nullptr;
        for (const auto& child : at->children) {
            if (child.name == name) {
                next = &child;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string file,
                                          std::shared_ptr<AssetSource> source, std::string& error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser reports a byte position counted from 1, with 0 when it has none, while
        // LineAndColumn expects an offset from 0.
        error = file + ": not valid JSON at " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        error = file + ": not valid JSON: " + e.what();  // e.g. a number out of range
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    // From here on errors must use t->file_, as the parameter has been moved from.
    t->file_ = std::move(file);
    t->source_ = std::move(source);
    try {
        if (j.is_object() && j.contains("scene")) {
            Require(j["scene"].is_string(), "scene", "\"scene\" must be the scene's name");
            // Must be set before the references are checked, because FindNode reads paths
            // differently for scenes.
            t->isScene_ = true;
            t->name_ = j["scene"].get<std::string>();
            if (j.contains("objects")) {
                Require(j["objects"].is_array(), "scene", "\"objects\" must be an array");
                for (const auto& node : j["objects"])
                    t->roots_.push_back(ParseNode(node, "", true));
            }
        } else {
            // JSON that is not an object also lands here, and ParseNode refuses it.
            t->roots_.push_back(ParseNode(j, "", true));
            t->name_ = t->roots_.front().name;
        }
        // Runs after the whole tree is built, since a reference may point to an object that comes
        // later in the file.
        for (const auto& root : t->roots_)
            CheckNodeReferences(*t, root);
    } catch (const ParseFailure& failure) {
        error = t->file_ + ": " + failure.message;
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        error = t->file_ + ": " + e.what();
        return nullptr;
    }
    return t;
}

std::string Template::FileFor(std::string_view path) {
    std::string file(path);
    // A path that already ends in ".json" is kept, so "ui/Menu" and "ui/Menu.json" name the same
    // file.
    if (!file.ends_with(".json"))
        file += ".json";
    return file;
}

std::shared_ptr<Template> Template::Decode(std::span<const std::uint8_t> bytes,
                                           const std::shared_ptr<AssetSource>& source,
                                           const std::string& file, std::string& error) {
    // The view doesn't copy the bytes; they need to last only for this call, as the parsed tree
    // holds its own strings.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Parse(text, source ? source->Describe() + ":" + file : file, source, error);
}

const TemplateNode* Template::FindNode(std::string_view path) const {
    if (path == ".")
        path = "";
    if (!isScene_) {
        if (roots_.empty())
            return nullptr;
        // A template's path leaves out the root's name: "Child/Grandchild" starts below the root.
        return FindChild(roots_.front(), path);
    }
    const std::string_view rootName = TakeFirstName(path);
    for (const auto& root : roots_) {
        // The first root with the name decides. If its subtree lacks the rest of the path, a
        // second root of that name is not tried.
        if (root.name == rootName)
            return FindChild(root, path);
    }
    return nullptr;
}

}  // namespace Engine
