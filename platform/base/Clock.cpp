/*
 * Keeps one process-wide time source behind a mutex and provides the default one on the system
 * clocks. The lock covers just copying or swapping the pointer; the reading happens after it is
 * released, so a source used from several threads must handle concurrent calls itself.
 */
#include "platform/base/Clock.h"

#include <time.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace Base {
namespace {

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Created on first use, so a clock read during static initialisation finds a source. Hold
// SourceMutex while using the reference.
std::shared_ptr<TimeSource>& Installed() {
    static std::shared_ptr<TimeSource> source = std::make_shared<SystemTimeSource>();
    return source;
}

}  // namespace

std::int64_t SystemTimeSource::UtcUnixMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemTimeSource::BootMilliseconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &ts);
    }
    // 5 s and 250,000,000 ns give 5250.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

std::int64_t SystemTimeSource::HighResolutionTicks() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemTimeSource::HighResolutionFrequency() {
    return 1'000'000'000;
}

std::shared_ptr<TimeSource> Clock::Source() {
    std::lock_guard lock(SourceMutex());
    return Installed();
}

void Clock::SetSource(std::shared_ptr<TimeSource> source) {
    std::lock_guard lock(SourceMutex());
    Installed() = source ? std::move(source) : std::make_shared<SystemTimeSource>();
}

}  // namespace Base
