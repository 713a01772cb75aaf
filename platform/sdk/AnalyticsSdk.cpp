/*
 * Holds the process's one analytics SDK in a mutex-guarded slot. Current fills an empty slot with
 * a DesktopAnalytics and hands out a reference to its content, while Install replaces that
 * content.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <mutex>

#include "platform/sdk/DesktopAnalytics.h"

namespace Sdk {
namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsSdk> sdk;
};

Slot& GetSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing:
            return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // A value cast from outside the enum ends up here; leaving out a default label lets compilers
    // warn about an enumerator without a case.
    return "Unknown";
}

IAnalyticsSdk& AnalyticsSdk::Current() {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.sdk)
        slot.sdk = std::make_shared<DesktopAnalytics>();
    // The lock ends with this call, so the reference is valid only while the slot or another owner
    // keeps the object.
    return *slot.sdk;
}

void AnalyticsSdk::Install(std::shared_ptr<IAnalyticsSdk> sdk) {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    // An empty pointer makes the next Current build a fresh DesktopAnalytics, without the earlier
    // one's user properties.
    slot.sdk = std::move(sdk);
}

}  // namespace Sdk
