/*
 * Checks each line against the level LogManager holds at that moment, so a level change also
 * affects existing loggers.
 */
#include "platform/mvvm/Logger.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/mvvm/LogManager.h"

namespace Mvvm {
namespace {

Base::LogLevel ToBaseLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
        case LogLevel::Info:
            return Base::LogLevel::Info;
        case LogLevel::Warn:
            return Base::LogLevel::Warning;
        case LogLevel::Error:
            return Base::LogLevel::Error;
    }
    // Reached only by a value outside the enumerators, which is then logged as an error.
    return Base::LogLevel::Error;
}

}  // namespace

Logger::Logger(std::string name) : name_(std::move(name)) {}

bool Logger::IsEnabled(LogLevel level) const {
    // Relies on the enumerators' ascending order: with the minimum at Warn, Info is off and Error
    // is on.
    return level >= LogManager::GetLevel();
}

void Logger::Write(LogLevel level, std::string_view text) const {
    if (!IsEnabled(level))
        return;
    Base::Log::Write(ToBaseLevel(level), name_, text);
}

}  // namespace Mvvm
