#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Debug log wrappers with their own switches, written as engine log lines.
class DebugUtils {
public:
    static bool DebugLogEnabled() { return debugLogEnabled; }
    static void SetDebugLogEnabled(bool enabled) { debugLogEnabled = enabled; }
    static bool WarningLogEnabled() { return warningLogEnabled; }
    static void SetWarningLogEnabled(bool enabled) { warningLogEnabled = enabled; }

    /// An engine log line, while the debug switch is on.
    static void Log(std::string_view msg);
    /// An engine warning, while the warning switch is on.
    static void LogWarning(std::string_view msg);
    /// Always an engine warning (warning level, not error level).
    static void LogError(std::string_view msg);
    /// "{prefix} [OrvelDebugHelper] {local time MM/dd/yy H:mm:ss zzz} {logType}: {msg}".
    static std::string ToLogMessage(std::string_view prefix, std::string_view logType, std::string_view msg);

    /// "(null)" without bytes, else "byte[" + the length + "]".
    static std::string describe(const std::vector<std::uint8_t>* b);

    /// Raises a plain error when the condition is false.
    static void Assert(bool condition);
    /// Does nothing (the message form checks nothing).
    static void Assert(bool condition, std::string_view message);

private:
    static inline bool debugLogEnabled = true;
    static inline bool warningLogEnabled = true;
};
