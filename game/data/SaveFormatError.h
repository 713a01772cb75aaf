#pragma once

#include <stdexcept>
#include <string>

namespace Content::GameData {

/// Save data that cannot be read: it ends inside a field, or holds what no save writes.
class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Content::GameData
