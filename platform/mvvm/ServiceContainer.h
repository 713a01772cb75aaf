#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Mvvm {

/// Services by type, or by name, kept in registration order. A service is registered under the type named
/// at registration (register an implementation under its interface to resolve it by the interface); lookups
/// are exact. Registering a type, or a name, a second time, or a null service, is refused and keeps the
/// first. Main thread only.
class ServiceContainer {
public:
    struct Entry {
        std::type_index type;
        /// Empty for a registration by type.
        std::string name;
        std::shared_ptr<void> service;
    };

    template <class T>
    bool Register(std::shared_ptr<T> service) {
        return Add(Entry{std::type_index(typeid(T)), std::string(), std::move(service)});
    }

    template <class T>
    bool Register(std::string_view name, std::shared_ptr<T> service) {
        if (name.empty())
            return false;
        return Add(Entry{std::type_index(typeid(T)), std::string(name), std::move(service)});
    }

    /// The service registered by type T, or null.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        const Entry* entry = FindByType(std::type_index(typeid(T)));
        return entry ? std::static_pointer_cast<T>(entry->service) : nullptr;
    }

    /// The service registered under `name`, or null when there is none or it was registered as another type.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view name) const {
        const Entry* entry = FindByName(name);
        if (!entry || entry->type != std::type_index(typeid(T)))
            return nullptr;
        return std::static_pointer_cast<T>(entry->service);
    }

    /// Every registration, in registration order.
    const std::vector<Entry>& Entries() const { return entries_; }

    /// Drops every registration (tests start from an empty container).
    void Clear();

private:
    bool Add(Entry entry);
    const Entry* FindByType(std::type_index type) const;
    const Entry* FindByName(std::string_view name) const;

    std::vector<Entry> entries_;
};

}  // namespace Mvvm
