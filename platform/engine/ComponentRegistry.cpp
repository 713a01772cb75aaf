/*
 * Keeps two tables for component types: name to factory, used by Create and Contains, and C++ type
 * to name, used by NameOf. Register rejects a name that is already taken before it touches either
 * table.
 */
#include "platform/engine/ComponentRegistry.h"

#include <mutex>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/engine/Component.h"

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string, ComponentRegistry::Factory> factories;
    std::unordered_map<std::type_index, std::string> names;
};

// Built on the first call, so REGISTER_COMPONENT initialisers in other source files can register
// whatever order the globals are initialised in.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::string ShortName(std::string_view qualified) {
    // "Game::Ui::Door" gives "Door"; a name without "::" is kept whole.
    auto at = qualified.rfind("::");
    std::string_view name = at == std::string_view::npos ? qualified : qualified.substr(at + 2);
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    return std::string(name);
}

}  // namespace

bool ComponentRegistry::Register(std::string_view qualifiedName, std::type_index type, Factory factory) {
    Registry& r = GetRegistry();
    std::string name = ShortName(qualifiedName);
    if (r.factories.count(name) != 0) {
        Base::Log::Error("Component type '" + name + "' is registered twice");
        return false;
    }
    r.factories.emplace(name, std::move(factory));
    r.names.emplace(type, name);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Registry& r = GetRegistry();
    auto it = r.factories.find(std::string(name));
    if (it == r.factories.end())
        return nullptr;
    auto component = it->second();
    component->typeName_ = it->first;
    return component;
}

bool ComponentRegistry::Contains(std::string_view name) {
    return GetRegistry().factories.count(std::string(name)) != 0;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    Registry& r = GetRegistry();
    // typeid on a reference yields the dynamic type, and the match is exact: an unregistered
    // subclass of a registered type gives "".
    auto it = r.names.find(std::type_index(typeid(component)));
    return it == r.names.end() ? std::string() : it->second;
}

}  // namespace Engine
