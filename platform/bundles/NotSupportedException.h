#pragma once

#include <stdexcept>

namespace Bundles {

/// Raised for what the bundle road cannot do: an address it does not allow, an encryption it cannot undo.
class NotSupportedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Bundles
