#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Mvvm {

/// Named arguments handed to a window when it is created.
class Bundle {
public:
    template <class T>
    void Put(std::string key, T value) {
        values_[std::move(key)] = std::move(value);
    }

    /// The value under the key when it is a T, else null.
    template <class T>
    const T* Get(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

    bool Contains(std::string_view key) const { return values_.find(key) != values_.end(); }

private:
    std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace Mvvm
