#pragma once

#include <string_view>

namespace Engine {

/// The engine's own log lines. Its switch drops them all (the game turns it off at launch); lines written
/// through Base::Log directly are not affected.
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void SetLogEnabled(bool enabled) { enabled_ = enabled; }
    static bool IsLogEnabled() { return enabled_; }

private:
    static inline bool enabled_ = true;
};

}  // namespace Engine
