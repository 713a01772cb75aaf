/*
 * Formats log lines with a local time stamp and passes them to the engine log. Log and LogWarning
 * check their switch first, so a disabled line costs neither the time lookup nor the formatting.
 * ToLogMessage joins the parts and takes the time at the moment of the call.
 */
#include "game/core/utils/DebugUtils.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/base/Clock.h"
#include "platform/engine/Debug.h"

namespace {

/// The device's local time now, as "MM/dd/yy H:mm:ss" and the UTC offset "+hh:mm".
std::string LocalTimeNow() {
    // The division drops the fraction of a second.
    std::time_t now = static_cast<std::time_t>(Base::Clock::UtcUnixMicroseconds() / 1'000'000);
    std::tm local{};
    localtime_r(&now, &local);
    long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is taken before the value is made positive, as hours alone could lose it: -30
    // minutes has 0 hours. An offset of -12600 seconds is -210 minutes and prints as "-03:30".
    char sign = offsetMinutes < 0 ? '-' : '+';
    if (offsetMinutes < 0)
        offsetMinutes = -offsetMinutes;
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900, so month 0 prints as 01 and year 124 as 24.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %d:%02d:%02d %c%02ld:%02ld", local.tm_mon + 1,
                  local.tm_mday, local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec, sign,
                  offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

}  // namespace

void DebugUtils::Log(std::string_view msg) {
    if (debugLogEnabled)
        Engine::Debug::Log(ToLogMessage("", "DEBUG", msg));
}

void DebugUtils::LogWarning(std::string_view msg) {
    if (warningLogEnabled)
        Engine::Debug::LogWarning(ToLogMessage("!!!", "WARNING", msg));
}

void DebugUtils::LogError(std::string_view msg) {
    Engine::Debug::LogWarning(ToLogMessage("***", "ERROR", msg));
}

std::string DebugUtils::ToLogMessage(std::string_view prefix, std::string_view logType,
                                     std::string_view msg) {
    std::string line(prefix);
    // The blank at the front is written even for an empty prefix, so lines from Log start with a
    // space.
    line += " [OrvelDebugHelper] ";
    line += LocalTimeNow();
    line += ' ';
    line += logType;
    line += ": ";
    line += msg;
    return line;
}

std::string DebugUtils::describe(const std::vector<std::uint8_t>* b) {
    if (!b)
        return "(null)";
    return "byte[" + std::to_string(b->size()) + "]";
}

void DebugUtils::Assert(bool condition) {
    if (!condition)
        throw std::runtime_error("");
}

void DebugUtils::Assert(bool, std::string_view) {}
