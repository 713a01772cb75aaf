#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/AnalyticsSdk.h"

namespace Sdk {

/// The analytics SDK on the desktop: nothing leaves the machine. Each event (time, name, parameters in
/// order) and each crash-report line is appended as one JSON line to "analytics.jsonl" in the data
/// directory; the dependency check reports `Available` at the start of the next frame. The collection
/// switch, user properties and session timeout are kept for the run.
class DesktopAnalytics : public IAnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    /// Writes into the data directory's file, or into `file` when one is given.
    explicit DesktopAnalytics(std::optional<std::filesystem::path> file = std::nullopt);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override { sessionTimeout_ = timeout; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void CrashLog(std::string_view message) override;

    bool CollectionEnabled() const { return collectionEnabled_; }
    const std::map<std::string, std::string, std::less<>>& UserProperties() const { return userProperties_; }
    std::chrono::milliseconds SessionTimeout() const { return sessionTimeout_; }
    /// The file lines go to.
    std::filesystem::path File() const;

private:
    void Append(const std::string& line) const;

    std::optional<std::filesystem::path> file_;
    bool collectionEnabled_ = false;
    std::map<std::string, std::string, std::less<>> userProperties_;
    std::chrono::milliseconds sessionTimeout_{30 * 60 * 1000};
};

}  // namespace Sdk
