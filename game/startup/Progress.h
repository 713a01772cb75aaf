#pragma once

#include <cstdint>

namespace Patch {

/// Units of the sizes and speeds `Progress` reports: kilobytes of 1024 bytes, megabytes of 1024 kilobytes,
/// gigabytes of 1024 megabytes.
enum class UNIT { BYTE = 0, KB = 1, MB = 2, GB = 3 };

/// Download progress: bytes and files in all and done so far, and the speed in bytes per second, measured
/// over the last one to two seconds of the current UTC clock (over the time since construction during the
/// first second). Setting `CompletedSize` updates the speed.
class Progress {
public:
    Progress() : Progress(0, 0) {}
    Progress(std::int64_t totalSize, std::int64_t completedSize);
    virtual ~Progress() = default;
    Progress(const Progress&) = default;
    Progress& operator=(const Progress&) = default;

    std::int64_t TotalSize() const { return totalSize; }
    void SetTotalSize(std::int64_t value) { totalSize = value; }
    std::int64_t CompletedSize() const { return completedSize; }
    void SetCompletedSize(std::int64_t value);
    std::int32_t TotalCount() const { return totalCount; }
    void SetTotalCount(std::int32_t value) { totalCount = value; }
    std::int32_t CompletedCount() const { return completedCount; }
    void SetCompletedCount(std::int32_t value) { completedCount = value; }

    /// Completed over total size; 0 while the total is below 1; not clamped (above 1 when more came).
    virtual float Value() const;
    virtual float GetTotalSize(UNIT unit) const;
    virtual float GetCompletedSize(UNIT unit) const;
    /// Units per second.
    virtual float GetSpeed(UNIT unit) const;

protected:
    /// Moves the speed checkpoints on (every second) and recomputes the speed.
    void OnUpdate();

private:
    static float Convert(float value, UNIT unit);

    std::int64_t totalSize = 0;
    std::int64_t completedSize = 0;
    std::int32_t totalCount = 0;
    std::int32_t completedCount = 0;
    float speed = 0.0f;
    std::int64_t lastTime = 0;
    std::int64_t lastValue = 0;
    std::int64_t lastTime2 = 0;
    std::int64_t lastValue2 = 0;
};

}  // namespace Patch
