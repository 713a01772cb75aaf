/*
 * Keeps the process's ads SDK in one mutex-guarded slot and forwards main-thread work to the
 * engine's queue.
 */
#include "platform/sdk/AdsSdk.h"

#include <mutex>

#include "platform/base/MainThread.h"
#include "platform/sdk/DesktopAds.h"

namespace Sdk {
namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<IAdsSdk> sdk;
};

Slot& GetSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

// An empty action is dropped rather than posted.
void IAdsSdk::ExecuteInUpdate(std::function<void()> action) {
    if (action)
        Base::MainThread::Post(std::move(action));
}

IAdsSdk& AdsSdk::Current() {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    // Created on first use, and again after Install was given null.
    if (!slot.sdk)
        slot.sdk = std::make_shared<DesktopAds>();
    return *slot.sdk;
}

void AdsSdk::Install(std::shared_ptr<IAdsSdk> sdk) {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    slot.sdk = std::move(sdk);
}

}  // namespace Sdk
