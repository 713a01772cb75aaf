#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

namespace Engine {

class Template;
struct TemplateNode;

/// What one instantiation collects while components read their fields: references to resolve once every
/// object of the copy exists.
class InstantiateContext {
public:
    InstantiateContext(std::shared_ptr<const Template> source) : template_(std::move(source)) {}

    void MapNode(const TemplateNode* node, GameObject* object) { objects_[node] = object; }
    void AddReference(std::string path, std::string place, std::function<void(GameObject*)> assign);
    /// Resolves every reference; a reference to an object outside the copy stays empty with an error line.
    void ResolveReferences();

    const std::shared_ptr<const Template>& SourceTemplate() const { return template_; }
    const std::string& File() const;

private:
    struct Pending {
        std::string path;
        std::string place;
        std::function<void(GameObject*)> assign;
    };
    std::shared_ptr<const Template> template_;
    std::unordered_map<const TemplateNode*, GameObject*> objects_;
    std::vector<Pending> pending_;
};

/// Reads a component's design-time fields. A missing field leaves the value as it is; a field of the wrong
/// kind logs an error naming the file and the place and also leaves it.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, InstantiateContext& context, std::string place)
        : fields_(fields), context_(context), place_(std::move(place)) {}

    bool Has(std::string_view name) const;
    const nlohmann::json* Raw(std::string_view name) const;
    const std::string& Place() const { return place_; }
    InstantiateContext& Context() const { return context_; }
    const std::shared_ptr<AssetSource>& Source() const;
    void Error(std::string_view name, std::string_view what) const;

    /// Reads a field into `out`. A reference (`Ref<T>`, also inside a vector) is filled in only once every
    /// object of the copy exists, after Deserialize returned: read it straight into a member of the
    /// component, never into a local that is copied afterwards.
    template <class T>
    void Read(std::string_view name, T& out) {
        if (const nlohmann::json* v = Raw(name))
            ReadValue(*v, out, std::string(name));
    }

    /// Loads an asset field, {"asset": "path"}, through the template's source.
    template <class A>
    void ReadAsset(std::string_view name, std::shared_ptr<A>& out) {
        const nlohmann::json* v = Raw(name);
        if (!v || v->is_null())
            return;
        if (!v->is_object() || !v->contains("asset") || !(*v)["asset"].is_string()) {
            Error(name, "expected {\"asset\": path}");
            return;
        }
        std::string error;
        out = Assets::Load<std::remove_const_t<A>>(Source(), (*v)["asset"].get<std::string>(), &error);
        if (!out)
            Error(name, error);
    }

private:
    bool ReadValue(const nlohmann::json& v, bool& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, int& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, std::int64_t& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, float& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, double& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, std::string& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Vector2& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Vector3& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Vector4& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Quaternion& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Color& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Color32& out, const std::string& name);
    bool ReadValue(const nlohmann::json& v, Rect& out, const std::string& name);

    template <class E>
    requires std::is_enum_v<E>
    bool ReadValue(const nlohmann::json& v, E& out, const std::string& name) {
        int value = 0;
        if (!ReadValue(v, value, name))
            return false;
        out = static_cast<E>(value);
        return true;
    }

    template <class T>
    bool ReadValue(const nlohmann::json& v, std::vector<T>& out, const std::string& name) {
        if (!v.is_array()) {
            Error(name, "expected an array");
            return false;
        }
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            ReadValue(v[i], out[i], name + "[" + std::to_string(i) + "]");
        }
        return true;
    }

    template <class T>
    bool ReadValue(const nlohmann::json& v, Ref<T>& out, const std::string& name) {
        if (v.is_null()) {
            out.Reset();
            return true;
        }
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
            Error(name, "expected {\"ref\": path}");
            return false;
        }
        std::string component = v.contains("component") && v["component"].is_string()
                                    ? v["component"].get<std::string>()
                                    : std::string();
        std::string place = place_ + "." + name;
        Ref<T>* target = &out;
        // Resolved after this reader is gone: capture only what outlives it.
        InstantiateContext* context = &context_;
        context_.AddReference(v["ref"].get<std::string>(), place,
                              [target, component, place, context](GameObject* o) {
                                  AssignReference(*target, o, component, place, *context);
                              });
        return true;
    }

    template <class T>
    static void AssignReference(Ref<T>& target, GameObject* o, const std::string& component,
                                const std::string& place, InstantiateContext& context) {
        if constexpr (std::is_same_v<T, GameObject>) {
            target = Ref<T>(o);
        } else {
            for (auto& c : o->Components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    if (component.empty() || c->TypeName() == component) {
                        target = Ref<T>(t);
                        return;
                    }
                }
            }
            ReferenceError(context, place, "'" + o->Name() + "' has no component of the referenced type");
        }
    }
    static void ReferenceError(const InstantiateContext& context, const std::string& place,
                               const std::string& what);

    const nlohmann::json& fields_;
    InstantiateContext& context_;
    std::string place_;
};

}  // namespace Engine
