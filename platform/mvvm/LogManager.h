#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "platform/mvvm/Logger.h"

namespace Mvvm {

/// Hands out one logger per type (named after the type, "Content::Game::BrimlowGameClient") or per name,
/// and holds the global minimum level (Info at start). Loggers live for the whole process. Any thread.
class LogManager {
public:
    template <class T>
    static const Logger& GetLogger() {
        static const Logger& logger = GetLogger(TypeName(typeid(T)));
        return logger;
    }
    static const Logger& GetLogger(std::string_view name);

    static void SetLevel(LogLevel level) { level_.store(level); }
    static LogLevel GetLevel() { return level_.load(); }

    /// The readable name of a type.
    static std::string TypeName(std::type_index type);

private:
    static inline std::atomic<LogLevel> level_{LogLevel::Info};
};

}  // namespace Mvvm
