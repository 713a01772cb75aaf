#include "platform/base/ResetRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Base {
namespace {

struct Registry {
    std::mutex lock;
    std::vector<ResetRegistry::Reset> resets;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ResetRegistry::Add(Reset reset) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    if (std::find(registry.resets.begin(), registry.resets.end(), reset) == registry.resets.end())
        registry.resets.push_back(reset);
}

void ResetRegistry::ResetAll() {
    Registry& registry = TheRegistry();
    std::vector<Reset> resets;
    {
        // Run outside the lock: a reset may make an object whose type adds its own reset.
        std::lock_guard guard(registry.lock);
        resets = registry.resets;
    }
    for (Reset reset : resets)
        reset();
}

}  // namespace Base
