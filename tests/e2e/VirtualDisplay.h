#pragma once

#include <sys/types.h>

#include <string>

namespace EndToEnd {

/// An X server of its own with no screen behind it (Xvfb), on a display number it picks free. Stopped when
/// destroyed.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsRunning() const { return !name_.empty(); }
    /// What DISPLAY names it (":N").
    const std::string& Name() const { return name_; }
    /// Why it did not start.
    const std::string& Failure() const { return failure_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string failure_;
};

}  // namespace EndToEnd
