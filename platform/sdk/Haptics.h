#pragma once

#include <memory>

namespace Sdk {

/// The strengths of impact feedback the game plays.
enum class HapticImpact { Medium, Heavy };

/// "Medium" or "Heavy"; "Unknown" for a value outside the enum.
const char* ToString(HapticImpact impact);

/// The device's haptic feedback. Calls come from the main thread.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    /// Plays one impact.
    virtual void Impact(HapticImpact impact) = 0;
};

/// The haptics the process uses: the desktop recorder unless another one is installed.
class Haptics {
public:
    static IHaptics& Current();
    /// Installs haptics (the desktop recorder again when empty).
    static void Install(std::shared_ptr<IHaptics> haptics);
};

/// Installs haptics for its lifetime; for tests.
class ScopedHaptics {
public:
    explicit ScopedHaptics(std::shared_ptr<IHaptics> haptics) { Haptics::Install(std::move(haptics)); }
    ~ScopedHaptics() { Haptics::Install(nullptr); }
    ScopedHaptics(const ScopedHaptics&) = delete;
    ScopedHaptics& operator=(const ScopedHaptics&) = delete;
};

}  // namespace Sdk
