#pragma once

#include <memory>

#include "platform/mvvm/ServiceContainer.h"

namespace Mvvm {

/// The process-wide context: holds the service container through which screens and game data reach the
/// game's services.
class ApplicationContext {
public:
    static ApplicationContext& GetApplicationContext();

    ServiceContainer& GetContainer() { return container_; }
    const ServiceContainer& GetContainer() const { return container_; }

    /// The service registered by type T, or null.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return container_.Resolve<T>();
    }

private:
    ApplicationContext() = default;
    ServiceContainer container_;
};

}  // namespace Mvvm
