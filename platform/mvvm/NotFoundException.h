#pragma once

#include <stdexcept>

namespace Mvvm {

/// Raised when something the code cannot go on without is missing (a scene component, a service).
class NotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Mvvm
