#pragma once

#include "platform/mvvm/ServiceContainer.h"

namespace Mvvm {

/// The data-binding services, started once on the application context's container: the converter
/// registry that binding sets resolve named converters from, with the built-in converters ("Not": a flag
/// turned over, both ways).
class BindingServiceBundle {
public:
    explicit BindingServiceBundle(ServiceContainer& container) : container_(container) {}

    /// Registers the services; a second start, or a container that has them already, changes nothing.
    void Start();
    bool IsStarted() const;

private:
    ServiceContainer& container_;
};

}  // namespace Mvvm
