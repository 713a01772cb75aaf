#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine/Component.h"

namespace Engine {

/// Component types by name, so templates can create them. Each type registers once at load time with
/// REGISTER_COMPONENT; the name is the class name without its namespace.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(std::string_view qualifiedName, std::type_index type, Factory factory);
    template <class T>
    static bool Register(std::string_view qualifiedName) {
        return Register(qualifiedName, std::type_index(typeid(T)), [] {
            std::unique_ptr<Component> component = std::make_unique<T>();
            component->frameHooks_ = FrameHooks::Of<T>();
            return component;
        });
    }

    /// A new component of the named type (with its type name set), or null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Contains(std::string_view name);
    /// The registered name of a component's dynamic type, or "" when it is not registered.
    static std::string NameOf(const Component& component);
};

}  // namespace Engine

#define BRIMLOW_CONCAT_INNER(a, b) a##b
#define BRIMLOW_CONCAT(a, b) BRIMLOW_CONCAT_INNER(a, b)
/// Registers a component type for templates; place it once in the type's .cpp file, at namespace scope.
#define REGISTER_COMPONENT(Type)                                                 \
    namespace {                                                                  \
    [[maybe_unused]] const bool BRIMLOW_CONCAT(registeredComponent_, __LINE__) = \
        ::Engine::ComponentRegistry::Register<Type>(#Type);                      \
    }
