/*
 * Keeps one process-wide map of loggers, filled on first request, and makes type names readable.
 */
#include "platform/mvvm/LogManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace Mvvm {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
};

Registry& GetRegistry() {
    // Never destroyed: static loggers are used until the very end of the process.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

const Logger& LogManager::GetLogger(std::string_view name) {
    Registry& r = GetRegistry();
    // Lookup and insertion share one lock, so two threads asking for the same new name get the
    // same logger. Entries are not removed, so the returned reference stays valid after unlocking.
    std::lock_guard lock(r.mutex);
    auto it = r.loggers.find(name);
    if (it == r.loggers.end()) {
        it = r.loggers.emplace(std::string(name), std::make_unique<Logger>(std::string(name))).first;
    }
    return *it->second;
}

std::string LogManager::TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; when it fails, the raw type
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Mvvm
