/*
 * Keeps type and name registrations in one list, told apart by an empty name. `Add` looks for a
 * clash only among entries of the same kind, so a service registered by type does not block a
 * named one of that type.
 */
#include "platform/mvvm/ServiceContainer.h"

#include <utility>

#include "platform/mvvm/LogManager.h"

namespace Mvvm {

bool ServiceContainer::Add(Entry entry) {
    const Logger& log = LogManager::GetLogger<ServiceContainer>();
    if (!entry.service) {
        log.Warn("Refused to register a null service");
        return false;
    }
    // For a named entry the type is not compared, so one name cannot serve two types.
    const Entry* existing = entry.name.empty() ? FindByType(entry.type) : FindByName(entry.name);
    if (existing) {
        log.Warn("A service is already registered as '" +
                 (entry.name.empty() ? LogManager::TypeName(entry.type) : entry.name) + "'");
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

// The returned pointer points into `entries_`, so a later `Add` or `Clear` can invalidate it.
const ServiceContainer::Entry* ServiceContainer::FindByType(std::type_index type) const {
    for (const Entry& entry : entries_) {
        if (entry.name.empty() && entry.type == type)
            return &entry;
    }
    return nullptr;
}

const ServiceContainer::Entry* ServiceContainer::FindByName(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (!entry.name.empty() && entry.name == name)
            return &entry;
    }
    return nullptr;
}

void ServiceContainer::Clear() {
    entries_.clear();
}

}  // namespace Mvvm
