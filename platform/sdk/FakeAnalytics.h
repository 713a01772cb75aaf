#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSdk.h"

namespace Sdk {

/// An analytics SDK for tests: records every call in order and holds the dependency check until the test
/// reports its outcome.
class FakeAnalytics : public IAnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;

        bool operator==(const Event&) const = default;
    };

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void CrashLog(std::string_view message) override;

    /// Runs the continuation of the pending check with `status` (on the calling thread, the test's main
    /// thread); false when no check is pending.
    bool ReportDependencyCheck(DependencyStatus status);
    bool HasPendingDependencyCheck() const { return static_cast<bool>(pendingCheck_); }
    int DependencyCheckCount() const { return dependencyChecks_; }

    const std::vector<Event>& Events() const { return events_; }
    const std::vector<std::string>& CrashLogLines() const { return crashLog_; }
    /// The set-up calls in order, as text: "SetAnalyticsCollectionEnabled(true)",
    /// "SetUserProperty(sign_up_method, GooglePlay)", "SetSessionTimeoutDuration(1800000ms)".
    const std::vector<std::string>& SetupCalls() const { return setupCalls_; }
    void Clear();

private:
    std::function<void(DependencyStatus)> pendingCheck_;
    int dependencyChecks_ = 0;
    std::vector<Event> events_;
    std::vector<std::string> crashLog_;
    std::vector<std::string> setupCalls_;
};

}  // namespace Sdk
