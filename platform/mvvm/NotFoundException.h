#pragma once

#include <stdexcept>
#include <string>

namespace Mvvm {

/// What the framework raises when something it looks up does not exist (a window manager, a template, a
/// service, a converter).
class NotFoundException : public std::runtime_error {
public:
    explicit NotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Mvvm
