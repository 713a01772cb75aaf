#pragma once

#include <string>

namespace Engine {

/// What the device says about itself, for support mails.
class SystemInfo {
public:
    /// The machine's product name ("ThinkPad X1"), else "Desktop".
    static std::string DeviceModel();
    /// The operating system's name, release and machine ("Linux 6.1.0 x86_64").
    static std::string OperatingSystem();
    /// An identifier of this installation: made at random on first use and kept in the persistent data
    /// directory, so it tells nothing about the machine; empty when it can be neither read nor stored.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace Engine
