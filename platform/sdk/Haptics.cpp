/*
 * Holds the process's haptics in a mutex-guarded slot, which Current fills with a DesktopHaptics
 * when empty and Install overwrites.
 */
#include "platform/sdk/Haptics.h"

#include <mutex>

#include "platform/sdk/DesktopHaptics.h"

namespace Sdk {
namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<IHaptics> haptics;
};

Slot& GetSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

const char* ToString(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Medium:
            return "Medium";
        case HapticImpact::Heavy:
            return "Heavy";
    }
    return "Unknown";
}

IHaptics& Haptics::Current() {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.haptics)
        slot.haptics = std::make_shared<DesktopHaptics>();
    // The reference outlives the lock, so it must not be used once Install has released the last
    // owner.
    return *slot.haptics;
}

void Haptics::Install(std::shared_ptr<IHaptics> haptics) {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    // Installing null drops the recorded impacts too, unless someone else still owns the recorder.
    slot.haptics = std::move(haptics);
}

}  // namespace Sdk
