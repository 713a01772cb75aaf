#pragma once

#include <string>
#include <string_view>

namespace Mvvm {

enum class LogLevel { Debug, Info, Warn, Error };

/// A named logger (one per type or name, from LogManager). Lines below the global minimum level are dropped;
/// the rest go to the process log with the logger's name as category. Debug lines are written at the
/// process log's information level. These lines do not follow the engine's own log switch. Any thread.
class Logger {
public:
    explicit Logger(std::string name);

    const std::string& Name() const { return name_; }

    bool IsEnabled(LogLevel level) const;
    bool IsDebugEnabled() const { return IsEnabled(LogLevel::Debug); }
    bool IsInfoEnabled() const { return IsEnabled(LogLevel::Info); }
    bool IsWarnEnabled() const { return IsEnabled(LogLevel::Warn); }
    bool IsErrorEnabled() const { return IsEnabled(LogLevel::Error); }

    void Write(LogLevel level, std::string_view text) const;
    void Debug(std::string_view text) const { Write(LogLevel::Debug, text); }
    void Info(std::string_view text) const { Write(LogLevel::Info, text); }
    void Warn(std::string_view text) const { Write(LogLevel::Warn, text); }
    void Error(std::string_view text) const { Write(LogLevel::Error, text); }

private:
    std::string name_;
};

}  // namespace Mvvm
