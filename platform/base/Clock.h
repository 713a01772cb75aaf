#pragma once

#include <cstdint>
#include <memory>

namespace Base {

/// Where the program reads the time. The system implementation is the default; tests install their own.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// Wall-clock UTC, microseconds since 1970-01-01.
    virtual std::int64_t UtcUnixMicroseconds() = 0;
    /// Milliseconds since the device booted, counting sleep (CLOCK_BOOTTIME).
    virtual std::int64_t BootMilliseconds() = 0;
    /// A monotonic high-resolution counter and its ticks per second.
    virtual std::int64_t HighResolutionTicks() = 0;
    virtual std::int64_t HighResolutionFrequency() = 0;
};

/// Reads the system clocks.
class SystemTimeSource : public TimeSource {
public:
    std::int64_t UtcUnixMicroseconds() override;
    std::int64_t BootMilliseconds() override;
    std::int64_t HighResolutionTicks() override;
    std::int64_t HighResolutionFrequency() override;
};

/// A clock that moves only when told; for tests. The high-resolution counter runs in microseconds.
class ManualTimeSource : public TimeSource {
public:
    std::int64_t UtcUnixMicroseconds() override { return utcMicros; }
    std::int64_t BootMilliseconds() override { return bootMicros / 1000; }
    std::int64_t HighResolutionTicks() override { return monotonicMicros; }
    std::int64_t HighResolutionFrequency() override { return 1'000'000; }

    /// Moves every clock forward together.
    void AdvanceMicroseconds(std::int64_t us) {
        utcMicros += us;
        bootMicros += us;
        monotonicMicros += us;
    }
    void AdvanceMilliseconds(std::int64_t ms) { AdvanceMicroseconds(ms * 1000); }

    std::int64_t utcMicros = 1'700'000'000'000'000;
    std::int64_t bootMicros = 100'000'000;
    std::int64_t monotonicMicros = 0;
};

/// The installed time source.
class Clock {
public:
    /// The installed source; the handle keeps it alive while another thread installs a new one.
    static std::shared_ptr<TimeSource> Source();
    /// Installs a source (the system source again when empty).
    static void SetSource(std::shared_ptr<TimeSource> source);

    static std::int64_t UtcUnixMicroseconds() { return Source()->UtcUnixMicroseconds(); }
    static std::int64_t BootMilliseconds() { return Source()->BootMilliseconds(); }
    static std::int64_t HighResolutionTicks() { return Source()->HighResolutionTicks(); }
    static std::int64_t HighResolutionFrequency() { return Source()->HighResolutionFrequency(); }
    static double MonotonicSeconds() {
        std::shared_ptr<TimeSource> source = Source();
        return static_cast<double>(source->HighResolutionTicks()) /
               static_cast<double>(source->HighResolutionFrequency());
    }
};

/// Installs a source for its lifetime.
class ScopedTimeSource {
public:
    explicit ScopedTimeSource(std::shared_ptr<TimeSource> source) { Clock::SetSource(std::move(source)); }
    ~ScopedTimeSource() { Clock::SetSource(nullptr); }
    ScopedTimeSource(const ScopedTimeSource&) = delete;
    ScopedTimeSource& operator=(const ScopedTimeSource&) = delete;
};

}  // namespace Base
