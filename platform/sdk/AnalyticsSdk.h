#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Sdk {

/// Outcome of the analytics SDK's dependency check; the names (typos included) are sent as text.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// The value's name ("UnavailableOther"); "Unknown" for a value outside the enum.
const char* ToString(DependencyStatus status);

/// One event parameter: a name and a text value.
struct AnalyticsParameter {
    std::string name;
    std::string value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// The SDK's predefined sign-up-method user property.
inline constexpr std::string_view UserPropertySignUpMethod = "sign_up_method";

/// The analytics SDK as the game uses it: a dependency check continued on the main thread, the collection
/// switch, user properties, the session timeout, events with ordered text parameters and a crash-report log
/// whose lines travel with a later crash report. Calls come from the main thread.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Starts checking (and where possible fixing) the SDK's dependencies; `continuation` runs on the main
    /// thread with the outcome, in a later frame.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> continuation) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) = 0;
    /// Logs an event with its parameters in the given order.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    /// Writes one line of the crash-report log.
    virtual void CrashLog(std::string_view message) = 0;
};

/// The SDK the process uses: the desktop stand-in unless another one is installed.
class AnalyticsSdk {
public:
    static IAnalyticsSdk& Current();
    /// Installs an SDK (the desktop stand-in again when empty).
    static void Install(std::shared_ptr<IAnalyticsSdk> sdk);
};

/// Installs an SDK for its lifetime; for tests.
class ScopedAnalyticsSdk {
public:
    explicit ScopedAnalyticsSdk(std::shared_ptr<IAnalyticsSdk> sdk) { AnalyticsSdk::Install(std::move(sdk)); }
    ~ScopedAnalyticsSdk() { AnalyticsSdk::Install(nullptr); }
    ScopedAnalyticsSdk(const ScopedAnalyticsSdk&) = delete;
    ScopedAnalyticsSdk& operator=(const ScopedAnalyticsSdk&) = delete;
};

}  // namespace Sdk
