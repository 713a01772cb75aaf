#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/mvvm/Converter.h"
#include "platform/mvvm/NotFoundException.h"

namespace Mvvm {

/// Converters by name, so that screens share them ("Not" turns a flag over). A name is registered once;
/// a lookup names the types it expects. Main thread only.
class ConverterRegistry {
public:
    /// False when the name is taken (the first registration stays).
    template <class TFrom, class TTo>
    bool Register(std::string name, Converter<TFrom, TTo> converter) {
        if (entries_.count(name) != 0)
            return false;
        entries_.emplace(std::move(name),
                         Entry{std::type_index(typeid(TFrom)), std::type_index(typeid(TTo)),
                               std::make_shared<Converter<TFrom, TTo>>(std::move(converter))});
        return true;
    }

    /// The converter under the name; NotFoundException when there is none of these types.
    template <class TFrom, class TTo>
    const Converter<TFrom, TTo>& Find(std::string_view name) const {
        auto it = entries_.find(name);
        if (it == entries_.end() || it->second.from != std::type_index(typeid(TFrom)) ||
            it->second.to != std::type_index(typeid(TTo))) {
            throw NotFoundException("No converter '" + std::string(name) + "' of the requested types");
        }
        return *static_cast<const Converter<TFrom, TTo>*>(it->second.converter.get());
    }

    bool Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }

private:
    struct Entry {
        std::type_index from;
        std::type_index to;
        std::shared_ptr<void> converter;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Mvvm
