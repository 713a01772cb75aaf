#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

enum class LogLevel { Info, Warning, Error };

/// One written log line.
struct LogLine {
    LogLevel level;
    std::string category;
    std::string text;
};

/// Process-wide log. Lines go to every registered sink (stderr by default). The master switch drops every
/// line while off. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view category, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, "", text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, "", text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, "", text); }

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Sends lines to stderr too (on by default).
    static void SetConsoleEnabled(bool enabled);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

/// Records every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    /// True when some line of the level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    int sinkId_;
};

const char* ToString(LogLevel level);

}  // namespace Base
