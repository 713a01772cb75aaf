/*
 * Records analytics calls in memory for tests to inspect. Set-up calls become text in one shared
 * list, which preserves their relative order, while events and crash lines have lists of their
 * own. The dependency continuation waits until ReportDependencyCheck runs it.
 */
#include "platform/sdk/FakeAnalytics.h"

#include <utility>

namespace Sdk {

void FakeAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> continuation) {
    ++dependencyChecks_;
    pendingCheck_ = std::move(continuation);
}

void FakeAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    setupCalls_.push_back(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "true" : "false") + ")");
}

void FakeAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    setupCalls_.push_back("SetUserProperty(" + std::string(name) + ", " + std::string(value) + ")");
}

void FakeAnalytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    setupCalls_.push_back("SetSessionTimeoutDuration(" + std::to_string(timeout.count()) + "ms)");
}

void FakeAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // The name and parameters are copied because the view and span only borrow the caller's data.
    events_.push_back(
        Event{std::string(name), std::vector<AnalyticsParameter>(parameters.begin(), parameters.end())});
}

void FakeAnalytics::CrashLog(std::string_view message) {
    crashLog_.emplace_back(message);
}

bool FakeAnalytics::ReportDependencyCheck(DependencyStatus status) {
    if (!pendingCheck_)
        return false;
    // Taken out first, so a continuation that starts another check leaves that one pending.
    auto continuation = std::exchange(pendingCheck_, {});
    continuation(status);
    return true;
}

// A pending dependency check and the check counter survive clearing.
void FakeAnalytics::Clear() {
    events_.clear();
    crashLog_.clear();
    setupCalls_.clear();
}

}  // namespace Sdk
